#pragma once

#include <memory>

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

namespace Ui {
class AdsFrame;
}

// The advertising banner of the main window: a strip that shows the banner
// page saved by the previous start (or the page shipped in the installation
// while no complete copy is cached), with its picture until the page has
// loaded, and downloads the page and its picture again for the next start.
// Clicked links open in the system's browser.
class AdsFrame final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AdsFrame)

public:
    explicit AdsFrame(QWidget* parent = nullptr);
    ~AdsFrame() override;

    // The size of the page views and the picture.
    void setFixedAdsSize(int w, int h);
    // Shows the cached or installed page and picture and starts the page
    // download; the main window calls it once, after connecting the mirror.
    void loadAds();

signals:
    // Path of the page file the banner loads.
    void webViewLoad(QString url);
    // Path of the picture file the banner shows.
    void pictureLoad(QString strPic);

public slots:
    void onWebViewLinkClicked(QUrl url);
    void onShowWebView();
    void onSaveAds();
    void onSavePictrue();

private:
    void requestAdsPicture(const QString& src);
    // Forgets a reply of ours: no slot of this banner runs for it again.
    void dropReply(QPointer<QNetworkReply>& reply);

    std::unique_ptr<Ui::AdsFrame> m_pUi;
    // The replies belong to the shared network manager, which the framework
    // deletes at shut-down while the window still stands; guarded pointers
    // cannot be left dangling by that.
    QPointer<QNetworkReply> m_pAdsReply;
    QPointer<QNetworkReply> m_pPictureReply;
    QString m_strAdsUrlParam;
};
