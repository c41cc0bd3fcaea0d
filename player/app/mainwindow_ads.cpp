// The control bar's mirror of the advertising banner, the advertising
// overlay of full screen and the product's web pages.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include "adspolicy.h"
#include "formcontrolpanel.h"

void MainWindow::onLoadAdsPicture(QString strPic)
{
    m_pControlPanel->form()->lblImage->setPixmap(QPixmap(strPic));
}

void MainWindow::onReloadUrl(QString strUrl)
{
    QWebSettings::clearMemoryCaches();
    QWebView* view = m_pControlPanel->form()->webViewlocal;
    // The strip shows the banner's downloaded page: no script, plug-ins or
    // local files, and links handed over instead of followed.
    AdsPolicy::lockDown(view);
    disconnect(view, nullptr, this, nullptr);
    connect(view, &QWebView::linkClicked, this, &MainWindow::onWebViewLinkClicked);
    connect(view, &QWebView::loadFinished, this, &MainWindow::onwebViewLoadFinished);
    view->load(QUrl::fromLocalFile(strUrl));
}

void MainWindow::onwebViewLoadFinished()
{
    m_pControlPanel->form()->lblImage->hide();
    m_pControlPanel->form()->webViewlocal->show();
}

void MainWindow::onWebViewLinkClicked(QUrl url)
{
    if (AdsPolicy::isOpenableLink(url))
        QDesktopServices::openUrl(url);
}

void MainWindow::showAdWidget() { }

void MainWindow::hideAdWidget() { }

void MainWindow::loadCachedAdPictures() { }

QPixmap MainWindow::adPictureForLanguage() const { return m_pixAdEn; }

QString MainWindow::adMessageForLanguage() const { return m_strAdMessageEn; }

void MainWindow::slAdImageLoadFinished() { }

void MainWindow::slReadServiceInfo() { }

void MainWindow::onBtnYouTubeClicked() { }

void MainWindow::onBtnFacebookClicked() { }

void MainWindow::onBtnGoogleClicked() { }

void MainWindow::onBtnTwitterClicked() { }

void MainWindow::onBtnHomepageClicked() { }
