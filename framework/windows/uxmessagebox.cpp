/*
 * Shows a modal message with an icon and standard buttons and returns the button chosen. The
 * static calls build a box on the stack, fill in title, text and icon, and leave the rest to
 * run(), which sets up the buttons and starts the dialog. A click ends it with the button's own
 * value as the result code, which runResult() turns back into a button. Links in the text go to
 * openLink() instead of straight to the desktop.
 */
#include "uxmessagebox.h"
#include "ui_uxmessagebox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "uxmessagebox_p.h"
#include "uxresourcemgr.h"

// Standard buttons are single bits, so doubling the value visits them from Ok upwards, and the
// lowest one with the accept role wins. With Ok and Cancel that is Ok; with Yes and No the result
// is null, because Qt gives Yes a role of its own.
QPushButton* UxMessageBoxRules::walkDefaultButton(const QDialogButtonBox* box)
{
    for (quint32 value = QDialogButtonBox::Ok; value <= QDialogButtonBox::RestoreDefaults; value <<= 1) {
        auto* candidate
            = qobject_cast<QPushButton*>(box->button(static_cast<QDialogButtonBox::StandardButton>(value)));
        if (candidate && box->buttonRole(candidate) == QDialogButtonBox::AcceptRole)
            return candidate;
    }
    return nullptr;
}

// Only -1 is replaced by escapeButton. Any other number is taken as a button value: 1024 (0x400)
// is Ok, and 0 is NoButton.
QDialogButtonBox::StandardButton UxMessageBoxRules::runResult(
    int nResult, QDialogButtonBox::StandardButton escapeButton)
{
    if (nResult == -1)
        return escapeButton;
    return static_cast<QDialogButtonBox::StandardButton>(nResult);
}

// The fraction is cut off: a factor of 1.25 gives 40 pixels, 1.33 gives 42 (from 42.56).
int UxMessageBoxRules::iconSide(double dFactor) { return static_cast<int>(32 * dFactor); }

bool UxMessageBoxRules::isOpenableLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto"));
}

UxMessageBox::UxMessageBox(QWidget* parent)
    : UxDialogBase(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::UxMessageBox>())
{
    ui->setupUi(this);
    // Links open here, so that only web and mail addresses reach the system.
    ui->labelinfo->setOpenExternalLinks(false);
    // QLabel emits linkActivated only while it does not open links itself, so this connection
    // relies on the setting above.
    connect(ui->labelinfo, &QLabel::linkActivated, this, &UxMessageBox::openLink);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &UxMessageBox::buttonClicked);
    postCreateDerivedDialog(true, false, nullptr);
}

// Defined here, where ui_uxmessagebox.h makes Ui::UxMessageBox complete, as unique_ptr needs in
// order to delete it.
UxMessageBox::~UxMessageBox() = default;

void UxMessageBox::setMsgTitle(const QString& strTitle) { setWindowTitle(strTitle); }

void UxMessageBox::setLabelInfo(const QString& strText) { ui->labelinfo->setText(strText); }

// Remembers the kind, so that setIconOK() and setIconWrong() can tell whether the picture on show
// must change with theirs. Icon_None gives an empty icon, which clears the picture.
void UxMessageBox::setIcon(Icon icon)
{
    m_icon = icon;
    setIcon(messageBoxIcon(icon));
}

// Leaves m_icon as it was, so a picture set here after Icon_OK is replaced by the next
// setIconOK().
void UxMessageBox::setIcon(const QIcon& icon)
{
    const int side = UxMessageBoxRules::iconSide(UxResourceMgr::getZoomDPI());
    ui->labelicon->setPixmap(icon.pixmap(side, side));
}

QIcon UxMessageBox::messageBoxIcon(Icon icon) const
{
    // The box itself is handed to the style, so the skin's style sheet can
    // give the standard icons pictures of its own.
    QStyle* style = QApplication::style();
    switch (icon) {
    case Icon_Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    case Icon_Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    case Icon_Critical:
        return style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
    case Icon_Question:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
    case Icon_OK:
        return m_iconOK;
    case Icon_Wrong:
        return m_iconWrong;
    case Icon_None:
        break;
    }
    return QIcon();
}

QIcon UxMessageBox::iconOK() const { return m_iconOK; }

// Works before or after setIcon(Icon_OK): a later setIcon() fetches the new picture from m_iconOK,
// and an earlier one is brought up to date here.
void UxMessageBox::setIconOK(const QIcon& icon)
{
    m_iconOK = icon;
    if (m_icon == Icon_OK)
        setIcon(m_iconOK);
}

QIcon UxMessageBox::iconWrong() const { return m_iconWrong; }

void UxMessageBox::setIconWrong(const QIcon& icon)
{
    m_iconWrong = icon;
    if (m_icon == Icon_Wrong)
        setIcon(m_iconWrong);
}

// Qt deletes the standard buttons already there and makes new ones, so pointers from addButton()
// or button() and a default chosen earlier do not outlive this call.
void UxMessageBox::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    ui->buttonBox->setStandardButtons(buttons);
}

QPushButton* UxMessageBox::addButton(QDialogButtonBox::StandardButton button)
{
    return ui->buttonBox->addButton(button);
}

// Only the label changes: Ok with the text "Install" still answers Ok when clicked.
QPushButton* UxMessageBox::addButton(const QString& strText, QDialogButtonBox::StandardButton button)
{
    QPushButton* added = ui->buttonBox->addButton(button);
    if (added)
        added->setText(strText);
    return added;
}

QAbstractButton* UxMessageBox::button(QDialogButtonBox::StandardButton which) const
{
    return ui->buttonBox->button(which);
}

// Null or a button from elsewhere is ignored, and the present default stays.
void UxMessageBox::setDefaultButton(QPushButton* button)
{
    if (button && ui->buttonBox->buttons().contains(button))
        button->setDefault(true);
}

// NoButton asks for the first accepting button, as walkDefaultButton() finds it; a named button
// must already be in the box. When nothing is found, as for Yes and No under NoButton, the box is
// left without a default.
void UxMessageBox::setDefaultButton(QDialogButtonBox::StandardButton button)
{
    QPushButton* chosen = button == QDialogButtonBox::NoButton
        ? UxMessageBoxRules::walkDefaultButton(ui->buttonBox)
        : qobject_cast<QPushButton*>(ui->buttonBox->button(button));
    if (!chosen || !ui->buttonBox->buttons().contains(chosen)) {
        // No default: a shown dialog would otherwise make its first
        // auto-default button the default, and Enter would answer Yes.
        for (QAbstractButton* each : ui->buttonBox->buttons()) {
            if (auto* push = qobject_cast<QPushButton*>(each)) {
                push->setDefault(false);
                push->setAutoDefault(false);
            }
        }
        return;
    }
    setDefaultButton(chosen);
}

QColor UxMessageBox::linkColor() const { return m_linkColor; }

// An invalid colour is stored, but the label keeps the palette it had.
void UxMessageBox::setLinkColor(const QColor& color)
{
    m_linkColor = color;
    if (!color.isValid())
        return;
    QPalette palette = ui->labelinfo->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Link, color);
    ui->labelinfo->setPalette(palette);
}

// The exec() inside run() holds this call in a nested event loop until the box closes, so timers
// and other slots may run before it returns.
QDialogButtonBox::StandardButton UxMessageBox::message(QWidget* parent, const QString& strTitle,
    const QString& strText, Icon icon, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    UxMessageBox box(parent);
    box.setWindowTitle(strTitle);
    box.setLabelInfo(strText);
    box.setIcon(icon);
    return box.run(buttons, defaultButton, escapeButton);
}

QDialogButtonBox::StandardButton UxMessageBox::message(QWidget* parent, const QString& strTitle,
    const QString& strText, const QIcon& icon, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    UxMessageBox box(parent);
    box.setWindowTitle(strTitle);
    box.setLabelInfo(strText);
    box.setIcon(icon);
    return box.run(buttons, defaultButton, escapeButton);
}

// For Ok with NoButton as default and Cancel as escape, the walk makes Ok the default, a click
// ends the dialog with 1024 and returns Ok, and a result of -1 returns Cancel.
QDialogButtonBox::StandardButton UxMessageBox::information(QWidget* parent, const QString& strTitle,
    const QString& strText, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    return message(parent, strTitle, strText, Icon_Information, buttons, defaultButton, escapeButton);
}

QDialogButtonBox::StandardButton UxMessageBox::question(QWidget* parent, const QString& strTitle,
    const QString& strText, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    return message(parent, strTitle, strText, Icon_Question, buttons, defaultButton, escapeButton);
}

QDialogButtonBox::StandardButton UxMessageBox::warning(QWidget* parent, const QString& strTitle,
    const QString& strText, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    return message(parent, strTitle, strText, Icon_Warning, buttons, defaultButton, escapeButton);
}

QDialogButtonBox::StandardButton UxMessageBox::critical(QWidget* parent, const QString& strTitle,
    const QString& strText, QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    return message(parent, strTitle, strText, Icon_Critical, buttons, defaultButton, escapeButton);
}

void UxMessageBox::changeEvent(QEvent* event) { QWidget::changeEvent(event); }

void UxMessageBox::buttonClicked(QAbstractButton* button) { done(ui->buttonBox->standardButton(button)); }

// The order matters: a default can be chosen only among buttons that exist, and the size is taken
// once text, icon and buttons are all in.
QDialogButtonBox::StandardButton UxMessageBox::run(QDialogButtonBox::StandardButtons buttons,
    QDialogButtonBox::StandardButton defaultButton, QDialogButtonBox::StandardButton escapeButton)
{
    setButtons(buttons);
    setDefaultButton(defaultButton);
    adjustSize();
    return UxMessageBoxRules::runResult(exec(), escapeButton);
}

void UxMessageBox::openLink(const QString& strLink)
{
    // A link with any other scheme, or with none, is dropped without a message.
    const QUrl url(strLink);
    if (UxMessageBoxRules::isOpenableLink(url))
        QDesktopServices::openUrl(url);
}
