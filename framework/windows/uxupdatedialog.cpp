#include "uxupdatedialog.h"
#include "ui_uxupdatedialog.h"

#include <QDesktopServices>
#include <QEvent>

#include "framework.h"
#include "uxapplicationupdate.h"
#include "uxsettings.h"
#include "uxwebcheck.h"
#include "uxwebview.h"

UxUpdateDialog::UxUpdateDialog(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxUpdateDialog>())
{
    ui->setupUi(this);
    Framework::customStyleNoEtchWin8(ui->uxDialogExClient);

    // The history comes from a web reply: it is shown as text, runs no
    // script, plug-in or applet, reaches no local file and loads nothing in
    // its place; a clicked link is handed to the dialog.
    ui->webView->setContextMenuPolicy(Qt::NoContextMenu);
    ui->webView->setRules(UxWebView::Rules::ReplyText);
    ui->webView->load(QUrl(QStringLiteral("about:blank")));
    connect(ui->webView, &UxWebView::linkClicked, this, &UxUpdateDialog::onWebViewLinkClicked);
    if (QWidget* view = ui->webView->engineView())
        view->installEventFilter(this);

    setTexts();
    connect(ui->btnUpdateNow, &QPushButton::clicked, this, &UxUpdateDialog::onBtnUpdateNowClicked);
    connect(ui->btnRemindMeLater, &QPushButton::clicked, this, &UxUpdateDialog::onBtnRemindMeLaterClicked);
    postCreateDerivedDialog(true, false, nullptr);
}

UxUpdateDialog::~UxUpdateDialog() = default;

bool UxUpdateDialog::setApplicationUpdate(UxApplicationUpdate* update)
{
    if (!update)
        return false;
    ui->webView->setHtml(update->historyHtml());
    return true;
}

// The rule is read on each call, so with a forced update the result is true even after reject(),
// which leaves m_bConfirmed false.
bool UxUpdateDialog::isUpdateConfirmed() const
{
    return m_bConfirmed || UxSettings::instance()->isRealForceAppUpdate();
}

void UxUpdateDialog::onBtnUpdateNowClicked()
{
    // Set before accept(), so that whoever reacts to the dialog's closing signals already reads
    // the answer.
    m_bConfirmed = true;
    accept();
}

void UxUpdateDialog::onBtnRemindMeLaterClicked() { reject(); }

void UxUpdateDialog::onWebViewLinkClicked(QUrl url)
{
    if (UxWebCheck::isOpenableWebAddress(url))
        QDesktopServices::openUrl(url);
}

void UxUpdateDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Update"));
        ui->btnUpdateNow->setText(tr("Update Now"));
        ui->btnRemindMeLater->setText(tr("Remind Me Later"));
        setTexts();
    }
}

bool UxUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched && watched == ui->webView->engineView()
        && (event->type() == QEvent::Polish || event->type() == QEvent::PaletteChange
            || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        styleHistory();
    return UxDialogBase::eventFilter(watched, event);
}

void UxUpdateDialog::styleHistory()
{
    // The history brings no colours of its own that suit a dark skin, so the
    // page starts from the view's colours and font, which the skin sets; a
    // history that styles itself still wins.
    const QWidget* view = ui->webView->engineView();
    if (!view)
        return;
    const QPalette palette = view->palette();
    const QFont font = view->font();
    const int px = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    QString family = font.family();
    family.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    const QString css
        = QStringLiteral("html, body { background-color: %1; color: %2; font-family: \"%3\", sans-serif; "
                         "font-size: %4px; margin: 4px 6px; } a { color: %5; }")
              .arg(palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name(), family)
              .arg(px)
              .arg(palette.color(QPalette::Highlight).name());
    ui->webView->setUserStyleSheetUrl(QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,")
        + QString::fromLatin1(css.toUtf8().toBase64())));
}

void UxUpdateDialog::setTexts()
{
    if (UxSettings::instance()->isRealForceAppUpdate()) {
        ui->btnRemindMeLater->setEnabled(false);
        ui->label->setText(tr("You have to update this program for the regular usage."));
    } else {
        ui->label->setText(tr("A new version is available.Would you like to update now?"));
    }
}
