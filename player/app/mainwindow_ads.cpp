// The control bar's mirror of the advertising banner, the advertising
// overlay of full screen and the product's web pages.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"

#include <optional>

#include <QDebug>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QNetworkReply>
#include <QPixmap>
#include <QRect>
#include <QUrl>

#include "adinfo.h"
#include "adpictures.h"
#include "adspolicy.h"
#include "adwidget.h"
#include "formcontrolpanel.h"
#include "uxlimitedreply.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxwebview.h"
#include "vlcvideowidget.h"

namespace {
// The overlay's size: that of its pictures.
const QSize kAdWidgetSize(180, 70);

// A product page from the product description; it leaves the program only
// as a web address.
void openProductPage(const QString& strAddress)
{
    // The address is trimmed first, so an entry of nothing but spaces counts as empty and the
    // button quietly does nothing.
    const QString strTrimmed = strAddress.trimmed();
    if (strTrimmed.isEmpty())
        return;
    const QUrl url(strTrimmed);
    // An address that is refused is only logged. The user sees no message, and nothing is handed
    // to the desktop.
    if (!AdsPolicy::isOpenableLink(url)) {
        qDebug() << "MainWindow: not a web page:" << strTrimmed;
        return;
    }
    QDesktopServices::openUrl(url);
}
} // namespace

void MainWindow::onLoadAdsPicture(QString strPic)
{
    m_pControlPanel->form()->lblImage->setPixmap(AdsPolicy::loadPicture(strPic));
}

void MainWindow::onReloadUrl(QString strUrl)
{
    UxWebView::clearMemoryCaches();
    UxWebView* view = m_pControlPanel->form()->webViewlocal;
    // The strip shows the banner's downloaded page: no script, plug-ins or
    // local files, and links handed over instead of followed. Its picture
    // stands in until the page has loaded, which waits until the bar is
    // first shown, in full screen. Like the banner it mirrors, it never scrolls.
    view->setRules(UxWebView::Rules::SavedPage);
    view->hideScrollBars();
    disconnect(view, nullptr, this, nullptr);
    connect(view, &UxWebView::linkClicked, this, &MainWindow::onWebViewLinkClicked);
    connect(view, &UxWebView::loadFinished, this, &MainWindow::onwebViewLoadFinished);
    view->loadWhenWindowShown(QUrl::fromLocalFile(strUrl));
}

// The swap from still picture to page waits for the end of the load that onReloadUrl starts, so
// lblImage can fill the strip until then.
void MainWindow::onwebViewLoadFinished()
{
    m_pControlPanel->form()->lblImage->hide();
    m_pControlPanel->form()->webViewlocal->show();
}

void MainWindow::onWebViewLinkClicked(QUrl url)
{
    // The link comes from the banner's page, so it passes the same check as the product pages
    // before the desktop opens it.
    if (AdsPolicy::isOpenableLink(url))
        QDesktopServices::openUrl(url);
}

// Fills the overlay from the current language's picture and message, places it over the video's
// top left corner and shows it last. setFullScreen calls this after the switch, when the video
// widget has been told to go full screen.
void MainWindow::showAdWidget()
{
    if (!m_pAdWidget)
        return;
    // The position is in screen coordinates. A video whose corner lies at (100, 50) on the screen
    // gives an overlay there, 180 wide and 70 high.
    const QRect rect(m_pVideoWidget->mapToGlobal(QPoint(0, 0)), kAdWidgetSize);
    const QPixmap picture = adPictureForLanguage();
    m_pAdWidget->setPicture(picture);
    m_pAdWidget->setMessageInfo(adMessageForLanguage(), m_strAdUrl);
    m_pAdWidget->setCloseButtonVisible(true);
    // The window's own name where a task bar lists the overlay.
    m_pAdWidget->setWindowTitle(UxProductInfo::instance()->productName());
    m_pAdWidget->setGeometry(rect);
    // With no picture at all (none installed, cached or downloaded) the
    // overlay would be an empty box over the video.
    if (picture.isNull()) {
        // Returning alone would not do: an overlay still visible from an earlier call has just
        // been given the null picture and must be hidden.
        hideAdWidget();
        return;
    }
    m_pAdWidget->raise();
    m_pAdWidget->show();
}

void MainWindow::raiseAdWidget()
{
    if (!m_bFullScreen || !m_pAdWidget)
        return;
    // The overlay that entering full screen left hidden for want of a
    // picture stays hidden.
    if (adPictureForLanguage().isNull()) {
        hideAdWidget();
        return;
    }
    m_pAdWidget->raise();
    m_pAdWidget->show();
}

void MainWindow::hideAdWidget()
{
    if (m_pAdWidget && m_pAdWidget->isVisible())
        m_pAdWidget->hide();
}

void MainWindow::loadCachedAdPictures()
{
    // English has to be loaded first, because the three calls below receive m_pixAdEn as an
    // argument.
    m_pixAdEn = AdPictures::loadStored(AdPictures::Language_En);
    m_pixAdDe = AdPictures::loadAtStart(AdPictures::Language_De, m_pixAdEn);
    m_pixAdFr = AdPictures::loadAtStart(AdPictures::Language_Fr, m_pixAdEn);
    m_pixAdJa = AdPictures::loadAtStart(AdPictures::Language_Ja, m_pixAdEn);
}

QPixmap MainWindow::adPictureForLanguage() const
{
    // The switch names every language and has no default, so a compiler can warn when a new one is
    // added. English leaves the switch and shares the final return.
    switch (AdPictures::languageOf(UxResourceMgr::instance()->currentLanguage())) {
    case AdPictures::Language_De:
        return m_pixAdDe;
    case AdPictures::Language_Fr:
        return m_pixAdFr;
    case AdPictures::Language_Ja:
        return m_pixAdJa;
    case AdPictures::Language_En:
        break;
    }
    return m_pixAdEn;
}

QString MainWindow::adMessageForLanguage() const
{
    QString strMessage;
    switch (AdPictures::languageOf(UxResourceMgr::instance()->currentLanguage())) {
    case AdPictures::Language_De:
        strMessage = m_strAdMessageDe;
        break;
    case AdPictures::Language_Fr:
        strMessage = m_strAdMessageFr;
        break;
    case AdPictures::Language_Ja:
        strMessage = m_strAdMessageJa;
        break;
    case AdPictures::Language_En:
        break;
    }
    // The fallback is chosen at each call, not when the messages arrive. With German selected and
    // m_strAdMessageDe empty, the English message is returned, which may itself be empty.
    return strMessage.isEmpty() ? m_strAdMessageEn : strMessage;
}

// One slot serves all four picture downloads. It finds the finished reply among the kept pointers,
// and the matching row tells which pixmap to replace and under which language to store the image.
void MainWindow::slAdImageLoadFinished()
{
    // sender() is null when the slot is called directly instead of through a signal, and there is
    // no reply to handle then.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const struct
    {
        QPointer<QNetworkReply>* kept;
        QPixmap* picture;
        AdPictures::Language language;
    } pictures[] = {
        { &m_pReplyAdEn, &m_pixAdEn, AdPictures::Language_En },
        { &m_pReplyAdDe, &m_pixAdDe, AdPictures::Language_De },
        { &m_pReplyAdFr, &m_pixAdFr, AdPictures::Language_Fr },
        { &m_pReplyAdJa, &m_pixAdJa, AdPictures::Language_Ja },
    };
    // Every reply goes once it has finished, whatever it brought.
    reply->deleteLater();
    // deleteLater() waits for the event loop, so the reply can still be read here. A reply that
    // matches no row, such as one replaced by a newer request, leaves the pictures alone.
    for (const auto& entry : pictures) {
        if (*entry.kept != reply)
            continue;
        *entry.kept = nullptr;
        // The kept pointer is already cleared here, so a failed download does not stay registered
        // as a running one.
        if (!AdsPolicy::isGoodReply(reply)) {
            qDebug() << "Advertising picture not loaded:" << reply->url().toString() << reply->errorString();
            return;
        }
        // A body that is no picture (an error page, say) keeps the picture
        // there is.
        const QImage image = AdPictures::decode(reply->readAll());
        if (image.isNull()) {
            qDebug() << "Advertising picture is no picture:" << reply->url().toString();
            return;
        }
        *entry.picture = QPixmap::fromImage(image);
        // Storing comes after decoding, so a body that failed to decode never reaches the stored
        // pictures.
        AdPictures::storeDownloaded(entry.language, image);
        return;
    }
}

void MainWindow::slReadServiceInfo()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // Only the current request may change the messages. A reply that is no longer m_pServiceReply
    // is deleted unread.
    if (reply != m_pServiceReply)
        return;
    m_pServiceReply = nullptr;
    if (!AdsPolicy::isGoodReply(reply)) {
        qDebug() << "Service information not loaded:" << reply->errorString();
        return;
    }
    // The body is taken from the limiting wrapper, not from the reply itself. A reply without a
    // wrapper is dropped just like one over the limit.
    UxLimitedReply* limited = UxLimitedReply::of(reply);
    if (!limited || limited->isOverLimit()) {
        qDebug() << "Service information too large";
        return;
    }
    const QByteArray body = limited->body();
    qDebug() << "repleay finished;" << body;
    const std::optional<AdInfo> info = AdInfo::parse(body);
    if (!info) {
        qDebug() << "Service information is no advertising information";
        return;
    }
    if (info->nShow)
        qDebug() << "bShow" << *info->nShow;
    // The rows hold references into info and into the window's members, so info must live until
    // the loop has ended.
    const struct
    {
        const std::optional<QString>& received;
        QString& kept;
    } messages[] = {
        { info->strMessageEn, m_strAdMessageEn },
        { info->strMessageDe, m_strAdMessageDe },
        { info->strMessageFr, m_strAdMessageFr },
        { info->strMessageJa, m_strAdMessageJa },
    };
    for (const auto& message : messages) {
        // A missing message keeps the old text, while one received empty replaces it. An empty
        // French text thus makes adMessageForLanguage return the English one.
        if (!message.received)
            continue;
        message.kept = *message.received;
        qDebug() << "messageInfo" << message.kept;
    }
    // The address follows the same rule as the messages. The overlay gets both when showAdWidget
    // next runs.
    if (info->strPopUrl)
        m_strAdUrl = *info->strPopUrl;
}

// This slot and the four below differ only in the entry they read. The checks for empty and
// unsuitable addresses are all in openProductPage.
void MainWindow::onBtnYouTubeClicked()
{
    openProductPage(UxProductInfo::instance()->extendParam(QStringLiteral("YouTuBeUrl")));
}

void MainWindow::onBtnFacebookClicked()
{
    openProductPage(UxProductInfo::instance()->extendParam(QStringLiteral("FacebookUrl")));
}

void MainWindow::onBtnGoogleClicked()
{
    openProductPage(UxProductInfo::instance()->extendParam(QStringLiteral("GoogleUrl")));
}

void MainWindow::onBtnTwitterClicked()
{
    openProductPage(UxProductInfo::instance()->extendParam(QStringLiteral("TwitterUrl")));
}

void MainWindow::onBtnHomepageClicked() { openProductPage(UxProductInfo::instance()->homePage()); }
