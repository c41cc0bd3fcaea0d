/*
 * Asks whether to install a newer version while showing its history, and keeps the answer for the
 * owner to read. The constructor puts a locked-down page into the web view before anything loads;
 * setApplicationUpdate then fills it with the update's HTML. A button sets or leaves m_bConfirmed
 * and closes the dialog, and isUpdateConfirmed combines that flag with the stored force rule.
 * Palette, font and style events of the view pass through eventFilter, which rebuilds the page's
 * style sheet.
 */
#include "uxupdatedialog.h"
#include "ui_uxupdatedialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebSettings>

#include "framework.h"
#include "uxapplicationupdate.h"
#include "uxsettings.h"
#include "uxupdatedialog_p.h"
#include "uxwebcheck.h"

UxHistoryPage::UxHistoryPage(QObject* parent)
    : QWebPage(parent)
{
    // These settings belong to this page alone; other web pages of the process keep theirs.
    QWebSettings* s = settings();
    s->setAttribute(QWebSettings::JavascriptEnabled, false);
    s->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebSettings::PluginsEnabled, false);
    s->setAttribute(QWebSettings::JavaEnabled, false);
    s->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, false);
    s->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, false);
    s->setAttribute(QWebSettings::DeveloperExtrasEnabled, false);
    s->setAttribute(QWebSettings::DnsPrefetchEnabled, false);
    // The base class emits linkClicked because of this policy; without it a clicked link would
    // load in place of the history.
    setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
}

UxHistoryPage::~UxHistoryPage() = default;

bool UxHistoryPage::acceptNavigationRequest(
    QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    // The base hands a clicked link to linkClicked and loads nothing.
    if (type == NavigationTypeLinkClicked)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    // What the dialog itself loads: the blank first page and the history set
    // as HTML, which arrives as about:blank (no base address is given).
    const QUrl url = request.url();
    // All three tests must hold: a submitted form fails on its type, an embedded frame on
    // mainFrame(), and a refresh to a web address on the address.
    return frame == mainFrame() && type == NavigationTypeOther
        && (url.isEmpty() || url == QUrl(QStringLiteral("about:blank")));
}

QWebPage* UxHistoryPage::createWindow(WebWindowType /*type*/) { return nullptr; }

UxUpdateDialog::UxUpdateDialog(QWidget* parent)
    : UxDialogBase(parent, Qt::WindowFlags())
    , ui(std::make_unique<Ui::UxUpdateDialog>())
{
    ui->setupUi(this);
    Framework::customStyleNoEtchWin8(ui->uxDialogExClient);

    ui->webView->setContextMenuPolicy(Qt::NoContextMenu);
    // The view is the page's parent and deletes it. The page has to be in place before the connect
    // below, which binds to whatever page() returns at that moment.
    ui->webView->setPage(new UxHistoryPage(ui->webView));
    ui->webView->setUrl(QUrl(QStringLiteral("about:blank")));
    connect(ui->webView->page(), &QWebPage::linkClicked, this, &UxUpdateDialog::onWebViewLinkClicked);
    ui->webView->installEventFilter(this);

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
    // The HTML is taken over here and no pointer to the update is kept.
    ui->webView->setHtml(update->historyHtml(), QUrl());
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

// Restyling changes the page's style sheet, not the view's palette or font, so it does not raise
// these events again. The event still goes on to the base class.
bool UxUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->webView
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
    const QPalette palette = ui->webView->palette();
    const QFont font = ui->webView->font();
    // A font set in points reports a pixel size of -1 and is converted at 96 dpi: 9 pt gives 9 *
    // 96 / 72 = 12 px.
    const int px = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    QString family = font.family();
    // The name goes into a quoted CSS string, which a quote would end and a backslash would alter.
    family.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    const QString css
        = QStringLiteral("html, body { background-color: %1; color: %2; font-family: \"%3\", sans-serif; "
                         "font-size: %4px; margin: 4px 6px; } a { color: %5; }")
              .arg(palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name(), family)
              .arg(px)
              .arg(palette.color(QPalette::Highlight).name());
    // Base64 keeps the '#' of the colours from being read as the start of a URL fragment.
    ui->webView->page()->settings()->setUserStyleSheetUrl(
        QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,")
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
