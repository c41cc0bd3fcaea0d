/*
 * Builds the colour dialog and keeps its parts on one colour. The shower holds the current colour
 * and the getters read it from there; _q_newColorTypedIn() and _q_newHsv() bring the field and the
 * strip in line with it. Picks in the wells, typed colours and moves in the strip arrive at the
 * _q_ slots. The wells show colour tables shared by the process, numbered down the columns: index
 * = row + rows * column. On a small desktop the wells are not built, so code that touches them
 * first tests their pointers or m_bSmallDisplay.
 */
#include "uxcolordialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "uxcolorluminancepicker.h"
#include "uxcolorpicker.h"
#include "uxcolorshower.h"
#include "uxcolortables.h"
#include "uxcolorwell.h"
#include "uxcustomcolorstore.h"
#include "uxpickerform_p.h"
#include "uxpickerscreen.h"

namespace {
constexpr Qt::WindowFlags kDialogFlags
    = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Below this desktop size the dialog leaves out the wells.
constexpr int kSmallDisplayWidth = 480;
constexpr int kSmallDisplayHeight = 350;
const QSize kSmallFieldSize(150, 100);
constexpr int kStripWidth = 20;
// Rows times columns must agree with the table sizes: 6 * 8 = 48 basic colours and 2 * 8 = 16
// custom ones. The row counts also turn a cell into its table index, so a change here moves
// colours to other cells.
constexpr int kBasicRows = 6;
constexpr int kCustomRows = 2;
constexpr int kWellColumns = 8;
} // namespace

UxColorDialog::UxColorDialog(QWidget* parent)
    : UxColorDialog(QColor(Qt::white), parent)
{
}

UxColorDialog::UxColorDialog(const QColor& initial, QWidget* parent)
    : UxDialogBase(parent, kDialogFlags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UxColorDialog"));
    init(initial);
    postCreateDerivedDialog(true, false, nullptr);
}

UxColorDialog::~UxColorDialog()
{
    // Runs however the dialog ended: a colour added to the custom cells goes straight into the
    // shared table, so it is stored even after Cancel.
    if (!UxColorTables::isProgramSet())
        UxCustomColorStore::save(UxColorTables::custom());
}

void UxColorDialog::init(const QColor& initial)
{
    setSizeGripEnabled(false);
    setWindowTitle(tr("Select Color"));

    const UxPickerForm::Parts form = UxPickerForm::begin(this);
    QFrame* content = form.content;
    auto* contentLayout = new QVBoxLayout(content);
    // The dialog takes the fixed size of what it shows.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_nNextCustom = 0;

    auto* topRow = new QHBoxLayout;
    contentLayout->addLayout(topRow);
    const QSize desktop = UxPickerScreen::desktopSize();
    // One short side is enough: 800 x 300 counts as small because 300 < 350, while exactly 480 x
    // 350 does not. An unknown (invalid) desktop size gets the full dialog.
    m_bSmallDisplay = desktop.isValid()
        && (desktop.width() < kSmallDisplayWidth || desktop.height() < kSmallDisplayHeight);
    if (!m_bSmallDisplay) {
        m_pLeftLayout = new QVBoxLayout;
        topRow->addLayout(m_pLeftLayout);
    }

    // The tables must be filled, and the stored custom colours read over them, before the wells
    // are built on them and before setCurrentColor() searches them at the end.
    UxColorTables::ensureFilled();
    if (!UxColorTables::isProgramSet())
        UxCustomColorStore::load(UxColorTables::custom());

    if (m_bSmallDisplay) {
        // A static setting, so it is made before the picker is created below.
        UxColorPicker::setFieldSize(kSmallFieldSize);
    } else {
        m_pBasicLabel = new QLabel(content);
        m_pBasicLabel->setObjectName(QStringLiteral("lblBasicColors"));
        m_pStandard = new UxColorWell(content, kBasicRows, kWellColumns, UxColorTables::basic());
        m_pStandard->setObjectName(QStringLiteral("frmBasicColors"));
        m_pBasicLabel->setBuddy(m_pStandard);
        connect(m_pStandard, &UxWellArray::selected, this, &UxColorDialog::_q_newStandard);
        m_pLeftLayout->addWidget(m_pBasicLabel);
        m_pLeftLayout->addWidget(m_pStandard);
        m_pLeftLayout->addStretch();

        m_pCustomLabel = new QLabel(content);
        m_pCustomLabel->setObjectName(QStringLiteral("lblCustomColors"));
        m_pCustom = new UxColorWell(content, kCustomRows, kWellColumns, UxColorTables::custom());
        m_pCustom->setObjectName(QStringLiteral("frmCustomColors"));
        m_pCustom->setAcceptDrops(true);
        m_pCustomLabel->setBuddy(m_pCustom);
        connect(m_pCustom, &UxWellArray::selected, this, &UxColorDialog::_q_newCustom);
        m_pLeftLayout->addWidget(m_pCustomLabel);
        m_pLeftLayout->addWidget(m_pCustom);

        m_pAddButton = new QPushButton(content);
        m_pAddButton->setObjectName(QStringLiteral("btnAddCustomColors"));
        connect(m_pAddButton, &QPushButton::clicked, this, &UxColorDialog::_q_addCustom);
        m_pLeftLayout->addWidget(m_pAddButton);
    }

    auto* rightLayout = new QVBoxLayout;
    topRow->addLayout(rightLayout);
    auto* pickRow = new QHBoxLayout;
    rightLayout->addLayout(pickRow);
    auto* fieldColumn = new QVBoxLayout;
    pickRow->addLayout(fieldColumn);
    m_pPicker = new UxColorPicker(content);
    m_pPicker->setObjectName(QStringLiteral("frmColorPicker"));
    m_pPicker->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A layout may report a spacing of -1 when the style gives no single value; that counts as 0
    // here. A spacing of 6 gives 3 above and 3 below the field.
    const int spacing = std::max(topRow->spacing(), 0) / 2;
    fieldColumn->addSpacing(spacing);
    fieldColumn->addWidget(m_pPicker);
    fieldColumn->addSpacing(spacing);
    m_pStrip = new UxColorLuminancePicker(content);
    m_pStrip->setObjectName(QStringLiteral("frmLuminancePicker"));
    m_pStrip->setFixedWidth(kStripWidth);
    pickRow->addWidget(m_pStrip);
    // A wider shower below (longer labels) leaves the strip beside the field.
    pickRow->addStretch();
    // The field has no connection of its own to the dialog: a pick there can reach the shower only
    // by way of the strip, which adds its value to the hue and saturation and reports through
    // newHsv.
    connect(
        m_pPicker, &UxColorPicker::newCol, m_pStrip, qOverload<int, int>(&UxColorLuminancePicker::setCol));
    connect(m_pStrip, &UxColorLuminancePicker::newHsv, this, &UxColorDialog::_q_newHsv);

    rightLayout->addStretch();
    m_pShower = new UxColorShower(content);
    m_pShower->setObjectName(QStringLiteral("frmColorShower"));
    rightLayout->addWidget(m_pShower);
    connect(m_pShower, &UxColorShower::newCol, this, &UxColorDialog::_q_newColorTypedIn);
    connect(m_pShower, &UxColorShower::currentColorChanged, this, &UxColorDialog::currentColorChanged);

    m_pButtons = UxPickerForm::finish(form);

    m_pOk = m_pButtons->addButton(QDialogButtonBox::Ok);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    m_pOk->setDefault(true);
    m_pCancel = m_pButtons->addButton(QDialogButtonBox::Cancel);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Both calls use the shower and the buttons or the field and strip without a null test, so
    // they come after everything is built.
    retranslateStrings();
    setCurrentColor(initial);
}

void UxColorDialog::retranslateStrings()
{
    // The two labels and the add button exist only together with the wells.
    if (!m_bSmallDisplay) {
        m_pBasicLabel->setText(tr("&Basic colors"));
        m_pCustomLabel->setText(tr("&Custom colors"));
        m_pAddButton->setText(tr("&Add to Custom Colors"));
    }
    // The standard buttons would take their texts from the toolkit's own
    // translations, which the framework's languages do not bring.
    m_pOk->setText(tr("OK"));
    m_pCancel->setText(tr("Cancel"));
    m_pShower->retranslateStrings();
}

void UxColorDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    UxDialogBase::changeEvent(event);
}

void UxColorDialog::setCurrentColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    // The colour is shown first in any case, because selectColor() changes nothing when no cell
    // holds it.
    setCurrentColor(rgb);
    selectColor(color);
    setCurrentAlpha(color.alpha());
}

QColor UxColorDialog::currentColor() const { return currentQColor(); }

QColor UxColorDialog::selectedColor() const { return m_selectedColor; }

void UxColorDialog::open(QObject* receiver, const char* member)
{
    // The caller names its slot, so the connection goes by name.
    connect(this, SIGNAL(colorSelected(QColor)), receiver, member);
    m_pReceiverToDisconnect = receiver;
    // The byte array keeps its own copy of the slot's name, so the caller's string need not last
    // until done() takes the connection down.
    m_memberToDisconnect = member;
    QDialog::open();
}

void UxColorDialog::done(int result)
{
    UxDialogBase::done(result);
    if (result == QDialog::Accepted) {
        m_selectedColor = currentQColor();
        emit colorSelected(m_selectedColor);
    } else {
        m_selectedColor = QColor();
    }
    // Comes after colorSelected has been emitted, so the receiver still gets this result, but not
    // that of a later showing. The guarded pointer is null if the receiver was deleted meanwhile.
    if (m_pReceiverToDisconnect) {
        // As open() connected it: by name.
        disconnect(
            this, SIGNAL(colorSelected(QColor)), m_pReceiverToDisconnect, m_memberToDisconnect.constData());
        m_pReceiverToDisconnect = nullptr;
    }
    m_memberToDisconnect.clear();
}

bool UxColorDialog::selectColor(const QColor& color)
{
    // rgb() sets the alpha byte to 0xff, and the whole number is compared below, so a table entry
    // with another alpha byte never matches.
    const QRgb rgb = color.rgb();
    if (m_pStandard) {
        const QRgb* basic = UxColorTables::basic();
        // Searches along the rows although the table runs down the columns. If a colour stands
        // twice, at row 0, column 5 (index 30) and at row 1, column 0 (index 1), the cell in row 0
        // is taken.
        for (int row = 0; row < kBasicRows; ++row) {
            for (int column = 0; column < kWellColumns; ++column) {
                if (basic[row + kBasicRows * column] != rgb)
                    continue;
                m_pShower->setRgb(rgb);
                _q_newColorTypedIn(rgb);
                if (m_pCustom)
                    m_pCustom->setSelected(-1, -1);
                m_pStandard->setCurrent(row, column);
                m_pStandard->setSelected(row, column);
                m_pStandard->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    // Reached only when no basic cell matched, so a colour present in both tables is selected
    // among the basic ones.
    if (m_pCustom) {
        const QRgb* custom = UxColorTables::custom();
        for (int row = 0; row < kCustomRows; ++row) {
            for (int column = 0; column < kWellColumns; ++column) {
                const int index = row + kCustomRows * column;
                if (custom[index] != rgb)
                    continue;
                m_pShower->setRgb(rgb);
                _q_newColorTypedIn(rgb);
                if (m_pStandard)
                    m_pStandard->setSelected(-1, -1);
                m_pCustom->setCurrent(row, column);
                m_pCustom->setSelected(row, column);
                m_pCustom->setFocus(Qt::OtherFocusReason);
                // The next added colour will overwrite the cell just selected.
                m_nNextCustom = index;
                return true;
            }
        }
    }
    // No cell holds the colour, or there are no wells; selections made earlier are left as they
    // are.
    return false;
}

void UxColorDialog::setCurrentColor(QRgb rgb)
{
    m_pShower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
}

void UxColorDialog::setCurrentQColor(const QColor& color)
{
    // The dialog's colours are opaque: a colour that differs only in alpha is no change.
    const QColor opaque(color.rgb());
    if (m_pShower->currentQColor() == opaque)
        return;
    {
        // One report of the change, the dialog's own below.
        const QSignalBlocker blocker(m_pShower);
        m_pShower->setRgb(opaque.rgb());
    }
    emit currentColorChanged(m_pShower->currentQColor());
}

QRgb UxColorDialog::d_currentColor() const { return m_pShower->currentColor(); }

QColor UxColorDialog::currentQColor() const { return m_pShower->currentQColor(); }

int UxColorDialog::currentAlpha() const { return m_pShower->currentAlpha(); }

void UxColorDialog::setCurrentAlpha(int a) { m_pShower->setCurrentAlpha(a); }

void UxColorDialog::showAlpha(bool bShow) { m_pShower->showAlpha(bShow); }

bool UxColorDialog::isAlphaVisible() const { return m_pShower->isAlphaVisible(); }

void UxColorDialog::_q_addCustom()
{
    // The custom well was given this same table in init(), so a repaint is enough to show the new
    // entry.
    UxColorTables::custom()[m_nNextCustom] = m_pShower->currentColor();
    if (m_pCustom)
        m_pCustom->update();
    // Adding goes down each column and then starts over: index 0 is row 0, column 0, index 1 is
    // row 1, column 0, and after 15 comes 0 again, overwriting the oldest place.
    m_nNextCustom = (m_nNextCustom + 1) % UxColorTables::kCustomCount;
}

void UxColorDialog::_q_newHsv(int h, int s, int v)
{
    m_pShower->setHsv(h, s, v);
    m_pPicker->setCol(h, s);
    m_pStrip->setCol(h, s, v);
}

void UxColorDialog::_q_newColorTypedIn(QRgb rgb)
{
    int h = 0;
    int s = 0;
    int v = 0;
    // Pure red gives 0, 255, 255. Greys have no hue, so Qt reports -1: white arrives at the field
    // and the strip as -1, 0, 255.
    QColor(rgb).getHsv(&h, &s, &v);
    m_pPicker->setCol(h, s);
    m_pStrip->setCol(h, s, v);
}

void UxColorDialog::_q_newCustom(int row, int column)
{
    // Row 1, column 2 is index 1 + 2 * 2 = 5. A cleared selection (-1, -1) gives -3 and is
    // ignored.
    const int index = row + kCustomRows * column;
    if (index < 0 || index >= UxColorTables::kCustomCount)
        return;
    const QRgb rgb = UxColorTables::custom()[index];
    m_pShower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
    // A picked custom cell becomes the target of the add button.
    m_nNextCustom = index;
    if (m_pStandard)
        m_pStandard->setSelected(-1, -1);
}

void UxColorDialog::_q_newStandard(int row, int column)
{
    // Row 2, column 3 is index 2 + 6 * 3 = 20. Unlike a custom pick, this leaves m_nNextCustom
    // alone, so adding goes on where it was.
    const int index = row + kBasicRows * column;
    if (index < 0 || index >= UxColorTables::kBasicCount)
        return;
    const QRgb rgb = UxColorTables::basic()[index];
    m_pShower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
    // Only one of the two wells shows a selection at a time.
    if (m_pCustom)
        m_pCustom->setSelected(-1, -1);
}

int UxColorDialog::customCount() { return UxColorTables::kCustomCount; }

QRgb UxColorDialog::customColor(int i)
{
    // The answer for a bad index is also a valid colour, so callers cannot tell it from a white
    // cell; customCount() gives the bound.
    if (i < 0 || i >= UxColorTables::kCustomCount)
        return 0xffffffffu;
    return UxColorTables::custom()[i];
}

void UxColorDialog::setCustomColor(int i, QRgb color)
{
    if (i < 0 || i >= UxColorTables::kCustomCount)
        return;
    // Set only after the index check, so a refused call leaves the user's stored colours in use.
    // The mark keeps init() from loading over this colour and the destructor from saving it.
    UxColorTables::setProgramSet();
    UxColorTables::custom()[i] = color;
}

void UxColorDialog::setStandardColor(int i, QRgb color)
{
    if (i < 0 || i >= UxColorTables::kBasicCount)
        return;
    // Basic colours are not stored, so no mark is needed; the change lasts as long as the process.
    UxColorTables::basic()[i] = color;
}
