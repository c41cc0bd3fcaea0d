#include "adsframe.h"

#include "ui_adsframe.h"

#include <QDebug>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>

#include "adscache.h"
#include "adspage.h"
#include "adspolicy.h"
#include "framework.h"
#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxsettings.h"
#include "uxwebview.h"

namespace {
const QString kBaseUrlParam = QStringLiteral("Advertisingurl");

QString installedAdsFolder() { return UxApplicationDir::path() + QStringLiteral("/ads"); }
} // namespace

AdsFrame::AdsFrame(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::AdsFrame>())
{
    m_pUi->setupUi(this);
    // The views show downloaded pages, which run nothing and hand their
    // links over; a banner never scrolls, whatever the page's size.
    for (UxWebView* view : { m_pUi->webView_Local, m_pUi->webView_web }) {
        view->setRules(UxWebView::Rules::SavedPage);
        view->hideScrollBars();
    }
    m_pUi->webView_web->hide();
    m_pUi->webView_Local->hide();
    m_pUi->lblImage->show();

    const QString strLanguage
        = UxSettings::instance()->currentLanguage(UxProductInfo::instance()->localeType());
    if (strLanguage == QLatin1String("de"))
        m_strAdsUrlParam = QStringLiteral("Advertisingurlde");
    else if (strLanguage == QLatin1String("fr"))
        m_strAdsUrlParam = QStringLiteral("Advertisingurlfr");
    else if (strLanguage == QLatin1String("ja"))
        m_strAdsUrlParam = QStringLiteral("Advertisingurlja");
    else
        m_strAdsUrlParam = kBaseUrlParam;

    AdsCache::folder();
}

AdsFrame::~AdsFrame()
{
    // A page still loading reports its end while the views are destroyed,
    // after this banner has gone; no slot of ours may run then.
    disconnect(m_pUi->webView_Local, nullptr, this, nullptr);
    disconnect(m_pUi->webView_web, nullptr, this, nullptr);
    // The shared network manager owns the replies and would carry on with them after the banner is
    // gone, so they are aborted here.
    dropReply(m_pAdsReply);
    dropReply(m_pPictureReply);
}

void AdsFrame::setFixedAdsSize(int w, int h)
{
    const QSize size(w, h);
    // Equal minimum and maximum sizes fix each widget, so swapping the picture for the page does
    // not change the banner's size.
    for (QWidget* widget : { static_cast<QWidget*>(m_pUi->webView_Local),
             static_cast<QWidget*>(m_pUi->webView_web), static_cast<QWidget*>(m_pUi->lblImage) }) {
        widget->setMinimumSize(size);
        widget->setMaximumSize(size);
    }
}

void AdsFrame::loadAds()
{
    const QString strPicture = AdsCache::storedPicturePath();
    const bool bComplete = !strPicture.isEmpty() && AdsCache::holdsFile(AdsCache::pageName())
        && AdsCache::holdsFile(strPicture);
    QString strSourceFolder;
    QString strPicturePath;
    if (bComplete) {
        strSourceFolder = AdsCache::folder();
        strPicturePath = AdsCache::filePath(strPicture);
    } else {
        strSourceFolder = installedAdsFolder();
        strPicturePath = strSourceFolder + QStringLiteral("/images/morvane-upgrade.png");
    }
    // Cached or shipped, the picture is decoded only at a sane size.
    m_pUi->lblImage->setPixmap(AdsPolicy::loadPicture(strPicturePath));
    emit pictureLoad(strPicturePath);

    // Connected before the load starts, so a page that loads at once is
    // still shown. The picture stands in for the page until it has loaded,
    // so the web engine starts only once the window is up.
    UxWebView* view = m_pUi->webView_Local;
    view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(view, &UxWebView::linkClicked, this, &AdsFrame::onWebViewLinkClicked, Qt::UniqueConnection);
    connect(view, &UxWebView::loadFinished, this, &AdsFrame::onShowWebView, Qt::UniqueConnection);
    const QString strPage = strSourceFolder + QLatin1Char('/') + AdsCache::pageName();
    view->loadWhenIdle(QUrl::fromLocalFile(strPage));
    emit webViewLoad(strPage);

    QNetworkAccessManager* manager = Framework::networkAccessManager();
    if (!manager)
        return;
    const QUrl url = AdsPolicy::requestableUrl(UxProductInfo::instance()->extendParam(m_strAdsUrlParam));
    if (url.isEmpty()) {
        qDebug() << "AdsFrame: no usable banner address in" << m_strAdsUrlParam;
        return;
    }
    dropReply(m_pAdsReply);
    m_pAdsReply = manager->get(QNetworkRequest(url));
    AdsPolicy::limitReplySize(m_pAdsReply, AdsPolicy::kMaxPageBytes);
    connect(m_pAdsReply, &QNetworkReply::finished, this, &AdsFrame::onSaveAds);
}

void AdsFrame::onWebViewLinkClicked(QUrl url)
{
    if (AdsPolicy::isOpenableLink(url))
        QDesktopServices::openUrl(url);
}

void AdsFrame::onShowWebView()
{
    // The sender tells which view has finished, so this slot has to be reached through a view's
    // signal.
    QObject* view = sender();
    if (view == m_pUi->webView_Local) {
        m_pUi->lblImage->hide();
        m_pUi->webView_web->hide();
        m_pUi->webView_Local->show();
    } else if (view == m_pUi->webView_web) {
        m_pUi->lblImage->hide();
        m_pUi->webView_Local->hide();
        m_pUi->webView_web->show();
    }
}

void AdsFrame::onSaveAds()
{
    QNetworkReply* reply = m_pAdsReply;
    // Only the current reply is taken; a signal from any other object is ignored.
    if (!reply || sender() != reply)
        return;
    // Cleared before the checks, so each early return leaves no finished reply behind. Deletion is
    // put off because the reply is still sending its signal and its body is read below.
    m_pAdsReply = nullptr;
    reply->deleteLater();
    if (!AdsPolicy::isGoodReply(reply))
        return;

    // The size limit stops a long download early; a reply that came in one
    // piece is measured here.
    const QByteArray body = reply->readAll();
    if (body.size() > AdsPolicy::kMaxPageBytes)
        return;
    QString src;
    // The page itself names its picture, so the name is checked before anything is written. A page
    // naming "../a.png" is refused whole, and the cached page stays as it was.
    if (!AdsPage::findPictureSource(body, src) || !AdsCache::isSafeRelativePath(src))
        return;
    // If the page cannot be stored, the chain ends here: no picture is requested and the stored
    // path keeps its old value.
    if (!AdsCache::writeFile(AdsCache::pageName(), body))
        return;
    requestAdsPicture(src);
}

void AdsFrame::requestAdsPicture(const QString& src)
{
    // onSavePictrue reads this path back to learn where the picture goes. Until a file stands
    // there, loadAds treats the cache as incomplete and uses the installed pair.
    AdsCache::setStoredPicturePath(src);

    // The picture lies beside the language-independent page, whichever
    // page was downloaded.
    const QString strBase = UxProductInfo::instance()->extendParam(kBaseUrlParam).trimmed();
    // Keeps the address up to and including its last slash: "a/b/page.html" becomes "a/b/", and
    // with src "images/x.png" the request is for "a/b/images/x.png". Without a slash, lastIndexOf
    // gives -1 and the folder is empty.
    const QString strFolder = strBase.left(strBase.lastIndexOf(QLatin1Char('/')) + 1);
    QNetworkAccessManager* manager = Framework::networkAccessManager();
    if (!manager)
        return;
    const QUrl url = AdsPolicy::requestableUrl(strFolder + src);
    if (url.isEmpty())
        return;
    dropReply(m_pPictureReply);
    m_pPictureReply = manager->get(QNetworkRequest(url));
    AdsPolicy::limitReplySize(m_pPictureReply, AdsPolicy::kMaxPictureBytes);
    connect(m_pPictureReply, &QNetworkReply::finished, this, &AdsFrame::onSavePictrue);
}

void AdsFrame::onSavePictrue()
{
    QNetworkReply* reply = m_pPictureReply;
    if (!reply || sender() != reply)
        return;
    m_pPictureReply = nullptr;
    reply->deleteLater();
    if (!AdsPolicy::isGoodReply(reply))
        return;

    // Read back from the settings, so it is checked again.
    const QString strPicture = AdsCache::storedPicturePath();
    if (strPicture.isEmpty())
        return;
    const QByteArray body = reply->readAll();
    // A body that fails this test is not written, so a file already under that name stays.
    if (!AdsPolicy::isDecodablePicture(body))
        return;
    // The bytes are stored as received, at the path the page uses relative to itself, so the
    // cached page finds its picture.
    AdsCache::writeFile(strPicture, body);
}

void AdsFrame::dropReply(QPointer<QNetworkReply>& reply)
{
    // The guarded pointer is also null when the network manager has already deleted the reply.
    if (!reply)
        return;
    QNetworkReply* pending = reply;
    // Clearing and disconnecting must come before the abort: aborting a running request emits
    // finished at once, which would otherwise run onSaveAds or onSavePictrue in the middle of this
    // call.
    reply = nullptr;
    disconnect(pending, nullptr, this, nullptr);
    pending->abort();
    pending->deleteLater();
}
