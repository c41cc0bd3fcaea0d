/*
 * Runs a font choice as a chain from family to style to size to sample, over three remembered
 * wishes: m_strFamily, m_strStyle and m_nSize. setCurrentFont() and the _q_ slots store the new
 * wish and then run the update methods from their own level down, so a later step reads rows that
 * an earlier one has already settled. The chain ends in _q_updateSample(), which builds the font
 * and hands it to the sample edit, whose font is the dialog's current one. done() copies it to
 * m_selectedFont on acceptance. The size wish is kept apart from what field and list show, so
 * signals are blocked wherever a size is merely displayed.
 */
#include "uxfontdialog.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>

#include "uxfontdialog_p.h"
#include "uxfontlistview.h"
#include "uxfontsampleedit.h"
#include "uxpickerform_p.h"
#include "uxpickerscreen.h"

namespace {
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::WindowSystemMenuHint;
constexpr int kDesignWidth = 500;
constexpr int kDesignHeight = 400;
// Range in points that typing is held to. QLineEdit::setText() does not refuse text, so code can
// show a value the user cannot type, such as the 0 of a dialog opened without a font.
constexpr int kMinimumSize = 1;
constexpr int kMaximumSize = 512;

// Qt's integer validator lets any number of the maximum's digits through
// while typing (0, or 513 to 999), and the field, the list and the font then
// disagree; this one refuses a keystroke that leaves the range.
class SizeValidator final : public QIntValidator
{
public:
    explicit SizeValidator(QObject* parent)
        : QIntValidator(kMinimumSize, kMaximumSize, parent)
    {
    }

    // Empty text is Intermediate, so the field can be cleared before a new number is typed. With
    // 51 in the field, a further 3 gives 513, which is Invalid, and the line edit drops the
    // keystroke; a lone 0 is refused in the same way.
    State validate(QString& input, int& pos) const override
    {
        Q_UNUSED(pos)
        if (input.isEmpty())
            return Intermediate;
        // Checked before the conversion because toInt() would also accept a sign or surrounding
        // blanks, as in "+12".
        for (const QChar c : qAsConst(input)) {
            if (!c.isDigit())
                return Invalid;
        }
        // ok turns false when the digits overflow an int, so a very long pasted number is refused
        // too.
        bool ok = false;
        const int size = input.toInt(&ok, 10);
        return ok && size >= bottom() && size <= top() ? Acceptable : Invalid;
    }
};
constexpr int kLabelIndent = 2;
// QFontDatabase::WritingSystem runs from Any (0) to Nko (33).
constexpr int kLastWritingSystem = 33;
// The toolkit's last-resort family, as QFont::lastResortFamily() names it on
// every platform (the call itself is retired).
const QLatin1String kLastResortFamily("helvetica");

// The writing systems' names as the font database gives them, listed here so
// that the framework's own languages translate them.
const char* const kWritingSystemNames[] = { QT_TRANSLATE_NOOP("UxFontDialog", "Any"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Latin"), QT_TRANSLATE_NOOP("UxFontDialog", "Greek"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Cyrillic"), QT_TRANSLATE_NOOP("UxFontDialog", "Armenian"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Hebrew"), QT_TRANSLATE_NOOP("UxFontDialog", "Arabic"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Syriac"), QT_TRANSLATE_NOOP("UxFontDialog", "Thaana"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Devanagari"), QT_TRANSLATE_NOOP("UxFontDialog", "Bengali"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Gurmukhi"), QT_TRANSLATE_NOOP("UxFontDialog", "Gujarati"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Oriya"), QT_TRANSLATE_NOOP("UxFontDialog", "Tamil"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Telugu"), QT_TRANSLATE_NOOP("UxFontDialog", "Kannada"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Malayalam"), QT_TRANSLATE_NOOP("UxFontDialog", "Sinhala"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Thai"), QT_TRANSLATE_NOOP("UxFontDialog", "Lao"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Tibetan"), QT_TRANSLATE_NOOP("UxFontDialog", "Myanmar"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Georgian"), QT_TRANSLATE_NOOP("UxFontDialog", "Khmer"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Simplified Chinese"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Traditional Chinese"), QT_TRANSLATE_NOOP("UxFontDialog", "Japanese"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Korean"), QT_TRANSLATE_NOOP("UxFontDialog", "Vietnamese"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Symbol"), QT_TRANSLATE_NOOP("UxFontDialog", "Ogham"),
    QT_TRANSLATE_NOOP("UxFontDialog", "Runic"), QT_TRANSLATE_NOOP("UxFontDialog", "N'Ko") };

// Makes a label without text; retranslateStrings() fills it in. The buddy is what lets the label's
// & shortcut move the focus, so it has to be a widget that can take it.
QLabel* columnLabel(QWidget* parent, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    label->setBuddy(buddy);
    label->setIndent(kLabelIndent);
    return label;
}
} // namespace

// Without an initial font the wanted family and style stay empty and the wanted size stays 0 until
// init() fills the lists.
UxFontDialog::UxFontDialog(QWidget* parent)
    : UxDialogBase(parent, kDialogFlags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UxFontDialog"));
    init();
    postCreateDerivedDialog(true, false, nullptr);
}

UxFontDialog::UxFontDialog(const QFont& initial, QWidget* parent)
    : UxDialogBase(parent, kDialogFlags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UxFontDialog"));
    init();
    // Must follow init(), as it sets the check boxes and refills the lists. The chain has then run
    // twice, but no outside caller can be connected yet to hear the changes.
    setCurrentFont(initial);
    postCreateDerivedDialog(true, false, nullptr);
}

UxFontDialog::~UxFontDialog() = default;

// The order matters: widgets come first, then connections, then list contents, since filling the
// lists already runs the update chain across all the edits, lists and check boxes. The texts come
// last because retranslateStrings() also needs the button box, which is made after the grid.
void UxFontDialog::init()
{
    setWindowTitle(tr("Select Font"));

    m_pFamilyEdit = new QLineEdit(this);
    m_pFamilyEdit->setObjectName(QStringLiteral("edtFontFamily"));
    m_pFamilyEdit->setReadOnly(true);
    m_pFamilyList = new UxFontListView(this);
    m_pFamilyList->setObjectName(QStringLiteral("lstFontFamily"));
    // The read-only field passes its focus to the list, so a click on it leaves the arrow keys
    // working on the families.
    m_pFamilyEdit->setFocusProxy(m_pFamilyList);
    m_pFamilyLabel = columnLabel(this, m_pFamilyList);

    m_pStyleEdit = new QLineEdit(this);
    m_pStyleEdit->setObjectName(QStringLiteral("edtFontStyle"));
    m_pStyleEdit->setReadOnly(true);
    m_pStyleList = new UxFontListView(this);
    m_pStyleList->setObjectName(QStringLiteral("lstFontStyle"));
    m_pStyleEdit->setFocusProxy(m_pStyleList);
    m_pStyleLabel = columnLabel(this, m_pStyleList);

    m_pSizeEdit = new QLineEdit(this);
    m_pSizeEdit->setObjectName(QStringLiteral("edtFontSize"));
    // Tab skips this field; a click, the label's shortcut or a press on the size list (see
    // eventFilter()) gives it the focus.
    m_pSizeEdit->setFocusPolicy(Qt::ClickFocus);
    m_pSizeEdit->setValidator(new SizeValidator(this));
    m_pSizeList = new UxFontListView(this);
    m_pSizeList->setObjectName(QStringLiteral("lstFontSize"));
    m_pSizeLabel = columnLabel(this, m_pSizeEdit);

    m_pEffectsBox = new QGroupBox(this);
    m_pEffectsBox->setObjectName(QStringLiteral("grpFontEffects"));
    auto* effectsLayout = new QVBoxLayout(m_pEffectsBox);
    m_pStrikeout = new QCheckBox(m_pEffectsBox);
    m_pStrikeout->setObjectName(QStringLiteral("chkStrikeout"));
    effectsLayout->addWidget(m_pStrikeout);
    m_pUnderline = new QCheckBox(m_pEffectsBox);
    m_pUnderline->setObjectName(QStringLiteral("chkUnderline"));
    effectsLayout->addWidget(m_pUnderline);

    m_pSampleBox = new QGroupBox(this);
    m_pSampleBox->setObjectName(QStringLiteral("grpFontSample"));
    auto* sampleLayout = new QHBoxLayout(m_pSampleBox);
    m_pSampleEdit = new UxFontSampleEdit(m_pSampleBox);
    m_pSampleEdit->setObjectName(QStringLiteral("sampleEdit"));
    // Ignored keeps the sample's size hint out of the layout; otherwise a font of several hundred
    // points would push the fixed-size dialog's other widgets aside.
    m_pSampleEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pSampleEdit->setAlignment(Qt::AlignCenter);
    // A sample of letters, the same in every language.
    m_pSampleEdit->setText(QStringLiteral("AaBbYyZz"));
    sampleLayout->addWidget(m_pSampleEdit);

    m_pWritingSystemCombo = new QComboBox(this);
    m_pWritingSystemCombo->setObjectName(QStringLiteral("cmbWritingSystem"));
    m_pWritingSystemLabel = columnLabel(this, m_pWritingSystemCombo);
    m_nSize = 0;
    m_bSmoothlyScalable = false;

    // activated() fires for a user's choice only, so filling and retranslating the combo below
    // does not start the slot.
    connect(m_pWritingSystemCombo, qOverload<int>(&QComboBox::activated), this,
        &UxFontDialog::_q_writingSystemHighlighted);
    connect(m_pFamilyList, &UxFontListView::highlighted, this, &UxFontDialog::_q_familyHighlighted);
    connect(m_pStyleList, &UxFontListView::highlighted, this, &UxFontDialog::_q_styleHighlighted);
    connect(m_pSizeList, &UxFontListView::highlighted, this, &UxFontDialog::_q_sizeHighlighted);
    // textChanged() also fires for setText(), unlike textEdited(), so updateSizes() has to block
    // it while it writes the field.
    connect(m_pSizeEdit, &QLineEdit::textChanged, this, &UxFontDialog::_q_sizeChanged);
    // clicked() is not emitted by setChecked(), so setCurrentFont() can set both boxes without
    // refreshing the sample in between.
    connect(m_pStrikeout, &QCheckBox::clicked, this, &UxFontDialog::_q_updateSample);
    connect(m_pUnderline, &QCheckBox::clicked, this, &UxFontDialog::_q_updateSample);

    // A row number equals the writing system's enum value: _q_writingSystemHighlighted() casts it
    // back and translateWritingSystems() indexes its table with it. The loop therefore stops at
    // the first system without a name instead of skipping it, which would shift the later rows.
    for (int i = 0; i <= kLastWritingSystem; ++i) {
        const QString name = QFontDatabase::writingSystemName(static_cast<QFontDatabase::WritingSystem>(i));
        if (name.isEmpty())
            break;
        m_pWritingSystemCombo->addItem(name);
    }
    translateWritingSystems();

    updateFamilies();
    // updateFamilies() may have settled on another row as its best match, but a dialog opened
    // without a font starts on the first family.
    if (m_pFamilyList->count() != 0)
        m_pFamilyList->setCurrentItem(0);

    const UxPickerForm::Parts form = UxPickerForm::begin(this);
    QFrame* content = form.content;
    auto* grid = new QGridLayout(content);
    const int spacing = grid->spacing();
    // spacing() is -1 when the horizontal and vertical spacings differ; the grid then keeps them
    // as they are.
    if (spacing >= 0) {
        // The columns between the lists keep the spacing; the rows close up.
        grid->setSpacing(0);
        // Columns 1 and 3 and rows 3 and 6 hold no widget of their own and serve as gaps, now that
        // the general spacing is 0.
        grid->setColumnMinimumWidth(1, spacing);
        grid->setColumnMinimumWidth(3, spacing);
        grid->setRowMinimumHeight(3, grid->contentsMargins().bottom());
        grid->setRowMinimumHeight(6, 2);
    }
    grid->addWidget(m_pFamilyLabel, 0, 0);
    grid->addWidget(m_pFamilyEdit, 1, 0);
    grid->addWidget(m_pFamilyList, 2, 0);
    grid->addWidget(m_pStyleLabel, 0, 2);
    grid->addWidget(m_pStyleEdit, 1, 2);
    grid->addWidget(m_pStyleList, 2, 2);
    grid->addWidget(m_pSizeLabel, 0, 4);
    grid->addWidget(m_pSizeEdit, 1, 4);
    grid->addWidget(m_pSizeList, 2, 4);
    // The spare width is shared in 72 parts: 432 pixels would give about 228 to the families, 144
    // to the styles and 60 to the sizes.
    grid->setColumnStretch(0, 38);
    grid->setColumnStretch(2, 24);
    grid->setColumnStretch(4, 10);
    grid->addWidget(m_pEffectsBox, 4, 0);
    // Spans rows 4 to 7 and columns 2 to 4, beside the effects box, the writing system label and
    // its combo.
    grid->addWidget(m_pSampleBox, 4, 2, 4, 3);
    grid->addWidget(m_pWritingSystemLabel, 5, 0);
    grid->addWidget(m_pWritingSystemCombo, 7, 0);

    m_pButtons = UxPickerForm::finish(form);

    m_pButtons->addButton(QDialogButtonBox::Ok)->setDefault(true);
    m_pButtons->addButton(QDialogButtonBox::Cancel);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const double zoom = UxPickerScreen::zoomFactor();
    // A zoom of 1.25 gives 625 x 500; the cast drops any fraction. Equal minimum and maximum sizes
    // then keep the user from resizing the dialog.
    const QSize size(static_cast<int>(kDesignWidth * zoom), static_cast<int>(kDesignHeight * zoom));
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);

    m_pSizeEdit->installEventFilter(this);
    m_pFamilyList->installEventFilter(this);
    m_pStyleList->installEventFilter(this);
    m_pSizeList->installEventFilter(this);
    // Mouse presses reach a list's viewport, not the list.
    m_pSizeList->viewport()->installEventFilter(this);

    m_pFamilyList->setFocus(Qt::OtherFocusReason);
    retranslateStrings();
}

// Sets texts only, so it can run again at a language change without touching the chosen font. It
// needs both standard buttons to exist.
void UxFontDialog::retranslateStrings()
{
    m_pFamilyLabel->setText(tr("&Font"));
    m_pStyleLabel->setText(tr("Font st&yle"));
    m_pSizeLabel->setText(tr("&Size"));
    m_pEffectsBox->setTitle(tr("Effects"));
    m_pStrikeout->setText(tr("Stri&keout"));
    m_pUnderline->setText(tr("&Underline"));
    m_pSampleBox->setTitle(tr("Sample"));
    m_pWritingSystemLabel->setText(tr("Wr&iting System"));
    // The standard buttons would take their texts from the toolkit's own
    // translations, which the framework's languages do not bring.
    m_pButtons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_pButtons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    translateWritingSystems();
}

// The name table must stay in the order of QFontDatabase::WritingSystem, since row i takes name i.
// The smaller count is used because the combo may have stopped early at a nameless system.
void UxFontDialog::translateWritingSystems()
{
    const int count
        = std::min(m_pWritingSystemCombo->count(), static_cast<int>(std::size(kWritingSystemNames)));
    for (int i = 0; i < count; ++i)
        m_pWritingSystemCombo->setItemText(i, tr(kWritingSystemNames[i]));
}

void UxFontDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    UxDialogBase::changeEvent(event);
}

// Stores the wishes first and runs the chain once at the end, so the sample sees family, style,
// size and effects together. The writing system stays as chosen; if its list lacks the family,
// updateFamilies() picks a substitute row.
void UxFontDialog::setCurrentFont(const QFont& font)
{
    m_strFamily = font.family();
    m_strStyle = m_fdb.styleString(font);
    // A font's style string comes from its weight and slant ("Normal"), the
    // listed styles from the font files ("Book", "Condensed Italic"), in no
    // particular order. When the family lists neither the string nor its
    // Italic/Oblique twin, the face the font database picks for the font
    // names the style, rather than whatever style happens to be listed first.
    const QStringList styles = m_fdb.styles(m_strFamily);
    // When the matched face is not listed either, m_strStyle keeps the database's string and
    // updateStyles() leaves the choice to bestStyleRow().
    if (UxFontMatch::matchingStyleRow(styles, m_strStyle) < 0) {
        const QString matched = QFontInfo(font).styleName();
        if (styles.contains(matched))
            m_strStyle = matched;
    }
    m_nSize = font.pointSize();
    // pointSize() is -1 for a font whose size was set in pixels; QFontInfo then supplies the size
    // in points.
    if (m_nSize == -1)
        m_nSize = QFontInfo(font).pointSize();
    m_pStrikeout->setChecked(font.strikeOut());
    m_pUnderline->setChecked(font.underline());
    updateFamilies();
}

QFont UxFontDialog::currentFont() const { return m_pSampleEdit->sampleFont(); }

QFont UxFontDialog::selectedFont() const { return m_selectedFont; }

// Receiver and member are remembered so that done() can undo exactly this connection. The receiver
// is held in a QPointer, which turns null if the object is destroyed while the dialog is open.
void UxFontDialog::open(QObject* receiver, const char* member)
{
    // The caller names its slot, so the connection goes by name.
    connect(this, SIGNAL(fontSelected(QFont)), receiver, member);
    m_pReceiverToDisconnect = receiver;
    m_memberToDisconnect = member;
    QDialog::open();
}

// The base class ends the dialog first; the font is reported after that. On rejection
// m_selectedFont falls back to a default font, while currentFont() still returns the sample's.
void UxFontDialog::done(int result)
{
    UxDialogBase::done(result);
    if (result == QDialog::Accepted) {
        const QFont font = currentFont();
        // Compares with the last accepted font, not with the last one reported, so acceptance can
        // repeat a currentFontChanged() already sent during the choice.
        if (font != m_selectedFont)
            emit currentFontChanged(font);
        // Stored before fontSelected() goes out, so a receiver that calls selectedFont() gets the
        // new font.
        m_selectedFont = font;
        emit fontSelected(m_selectedFont);
    } else {
        m_selectedFont = QFont();
    }
    // Done after the emit, or the receiver would miss the result. A null pointer means that no
    // receiver was given or that it has been destroyed, in which case Qt has already dropped the
    // connection.
    if (m_pReceiverToDisconnect) {
        // As open() connected it: by name.
        disconnect(
            this, SIGNAL(fontSelected(QFont)), m_pReceiverToDisconnect, m_memberToDisconnect.constData());
        m_pReceiverToDisconnect = nullptr;
    }
    m_memberToDisconnect.clear();
}

void UxFontDialog::parseFontName(const QString& name, QString& foundry, QString& family)
{
    UxFontMatch::parseFontName(name, foundry, family);
}

void UxFontDialog::selectAllWhenFocused(QWidget* focused, QLineEdit* edit)
{
    if (style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, this) && focused->hasFocus())
        edit->selectAll();
}

void UxFontDialog::updateFamilies()
{
    const QStringList names = m_fdb.families(m_writingSystem);
    m_pFamilyList->setStringList(names);
    const int row = UxFontMatch::bestFamilyRow(names, m_strFamily, kLastResortFamily, QFont().family());
    // A negative row means that no family matched; the first one is taken then.
    m_pFamilyList->setCurrentItem(row >= 0 ? row : 0);
    m_pFamilyEdit->setText(m_pFamilyList->currentText());
    selectAllWhenFocused(m_pFamilyList, m_pFamilyEdit);
    updateStyles();
}

void UxFontDialog::updateStyles()
{
    // Asks for the family shown in the list, not for m_strFamily, which the current writing system
    // may not offer.
    const QStringList styles = m_fdb.styles(m_pFamilyList->currentText());
    m_pStyleList->setStringList(styles);
    if (styles.isEmpty()) {
        m_pStyleEdit->clear();
        m_bSmoothlyScalable = false;
    } else {
        m_pStyleList->setCurrentItem(UxFontMatch::bestStyleRow(styles, m_strStyle));
        m_pStyleEdit->setText(m_pStyleList->currentText());
        selectAllWhenFocused(m_pStyleList, m_pStyleEdit);
        // Has to be known before updateSizes() runs, which decides by it what the size field
        // shows.
        m_bSmoothlyScalable
            = m_fdb.isSmoothlyScalable(m_pFamilyList->currentText(), m_pStyleList->currentText());
    }
    updateSizes();
}

void UxFontDialog::updateSizes()
{
    if (!m_pFamilyList->currentText().isEmpty()) {
        const QList<int> sizes = m_fdb.pointSizes(m_pFamilyList->currentText(), m_pStyleList->currentText());
        QStringList texts;
        texts.reserve(sizes.size());
        for (int size : sizes)
            texts.append(QString::number(size));
        m_pSizeList->setStringList(texts);
        {
            // Only marks the nearest listed size: reporting it would replace
            // the wanted size (13 would become 14 on a scalable face).
            const QSignalBlocker blocker(m_pSizeList);
            m_pSizeList->setCurrentItem(UxFontMatch::bestSizeRow(sizes, m_nSize));
        }
        // Unblocked, the new text would reach _q_sizeChanged() and overwrite m_nSize with the size
        // shown.
        const QSignalBlocker blocker(m_pSizeEdit);
        // With 13 wanted but only 12 and 14 listed, a scalable face shows 13 and a fixed one the
        // marked row. m_nSize stays 13 in both cases, so a later scalable face gets it back.
        m_pSizeEdit->setText(m_bSmoothlyScalable ? QString::number(m_nSize) : m_pSizeList->currentText());
        selectAllWhenFocused(m_pSizeList, m_pSizeEdit);
    } else {
        // A writing system without fonts empties the field but keeps the
        // chosen size for the next family.
        const QSignalBlocker blocker(m_pSizeEdit);
        m_pSizeEdit->clear();
    }
    _q_updateSample();
}

// Starts the chain at the styles: the family list itself must not be refilled while it reports a
// row.
void UxFontDialog::_q_familyHighlighted(int i)
{
    m_strFamily = m_pFamilyList->text(i);
    m_pFamilyEdit->setText(m_strFamily);
    selectAllWhenFocused(m_pFamilyList, m_pFamilyEdit);
    updateStyles();
}

void UxFontDialog::_q_styleHighlighted(int i)
{
    const QString text = m_pStyleList->text(i);
    m_pStyleEdit->setText(text);
    selectAllWhenFocused(m_pStyleList, m_pStyleEdit);
    // Stored before updateSizes(), because the sample at the end of the chain is built from
    // m_strStyle and not from the list.
    m_strStyle = text;
    updateSizes();
}

void UxFontDialog::_q_sizeHighlighted(int i)
{
    const QString text = m_pSizeList->text(i);
    // If the text differs, this already runs _q_sizeChanged(), which updates m_nSize and the
    // sample. The steps below then repeat the same values, and updateSampleFont() drops the
    // unchanged font.
    m_pSizeEdit->setText(text);
    // The field is its own focus test here, because a press on the size list moves the focus into
    // the field.
    selectAllWhenFocused(m_pSizeEdit, m_pSizeEdit);
    m_nSize = m_pSizeEdit->text().toInt();
    _q_updateSample();
}

// Follows typing in the field. Empty text counts as 0, so clearing the field sets the wanted size
// to 0 and marks the first row.
void UxFontDialog::_q_sizeChanged(const QString& text)
{
    const int size = text.toInt();
    if (size == m_nSize)
        return;
    m_nSize = size;
    if (m_pSizeList->count() != 0) {
        // Marks the first listed size not below the typed one, with the last row as fallback,
        // which is why the loop leaves it out. With 10, 12 and 14 listed, 11 marks 12, 13 marks 14
        // and 40 also marks 14.
        int row = m_pSizeList->count() - 1;
        for (int i = 0; i < m_pSizeList->count() - 1; ++i) {
            if (m_pSizeList->text(i).toInt() >= size) {
                row = i;
                break;
            }
        }
        // Without the blocker the marked size could be written back into the field, replacing a
        // number the user is still typing.
        const QSignalBlocker blocker(m_pSizeList);
        m_pSizeList->setCurrentItem(row);
    }
    _q_updateSample();
}

void UxFontDialog::_q_writingSystemHighlighted(int i)
{
    m_writingSystem = static_cast<QFontDatabase::WritingSystem>(i);
    // Must come before updateFamilies(): if the writing system has no families, the chain clears
    // the sample, and a text set afterwards would undo that.
    m_pSampleEdit->setText(QFontDatabase::writingSystemSample(m_writingSystem));
    updateFamilies();
}

void UxFontDialog::_q_updateSample()
{
    // The field holds 1 to 512, or 0 for a dialog opened without a font,
    // which the font database makes its default of 12 points.
    QFont font = m_fdb.font(m_pFamilyList->currentText(), m_strStyle, m_pSizeEdit->text().toInt());
    // The database lookup covers family, style and size only, so the effects are added to its
    // result.
    font.setStrikeOut(m_pStrikeout->isChecked());
    font.setUnderline(m_pUnderline->isChecked());
    if (m_pFamilyList->currentText().isEmpty())
        m_pSampleEdit->clear();
    updateSampleFont(font);
}

// The single place that changes the sample's font. The comparison absorbs repeated passes through
// the chain, so currentFontChanged() is sent once per real change here, and only after
// currentFont() returns the new font.
void UxFontDialog::updateSampleFont(const QFont& font)
{
    if (font == m_pSampleEdit->sampleFont())
        return;
    m_pSampleEdit->setSampleFont(font);
    emit currentFontChanged(font);
}

// Ties the lists and their fields together: navigation keys typed in the size field drive the size
// list, Enter in the family or style list accepts the dialog, and a list that gains the focus has
// its field's text selected if the style asks for it.
bool UxFontDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (object == m_pSizeEdit
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp
                || key->key() == Qt::Key_PageDown)) {
            // sendEvent() returns after the list has handled the key, so the two rows can be
            // compared directly. At the end of the list the row does not move, and the field's
            // selection is left alone.
            const int row = m_pSizeList->currentIndex().row();
            QCoreApplication::sendEvent(m_pSizeList, event);
            if (row != m_pSizeList->currentIndex().row()
                && style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, this))
                m_pSizeEdit->selectAll();
            // Consumed, so the line edit does not handle the same key a second time.
            return true;
        }
        if ((object == m_pFamilyList || object == m_pStyleList)
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            key->accept();
            accept();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn
        && style()->styleHint(QStyle::SH_FontDialog_SelectAssociatedText, nullptr, this)) {
        if (object == m_pFamilyList)
            m_pFamilyEdit->selectAll();
        else if (object == m_pStyleList)
            m_pStyleEdit->selectAll();
        else if (object == m_pSizeList)
            m_pSizeEdit->selectAll();
    } else if (event->type() == QEvent::MouseButtonPress
        && (object == m_pSizeList || object == m_pSizeList->viewport())) {
        // The focus goes to the field, where typing and the forwarded arrow keys both work. The
        // press is not consumed here and goes on to the base class's filter.
        m_pSizeEdit->setFocus(Qt::OtherFocusReason);
    }
    return UxDialogBase::eventFilter(object, event);
}
