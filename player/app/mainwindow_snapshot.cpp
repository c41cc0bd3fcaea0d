// The video area's context menu, the window size commands and snapshots.
#include "mainwindow.h"

#include <functional>
#include <memory>

#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>

#include "ui_mainwindow.h"

#include "qvlcplayer.h"
#include "screenarea.h"
#include "snapshotfile.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxsettings.h"
#include "vlcvideowidget.h"
#include "windowsizerules.h"

namespace {

// The window the size commands size: the host window that embeds the main
// window, or the main window itself when it stands on its own.
QWidget* sizedWindow(MainWindow* pWindow) { return pWindow->window(); }

// Every size command starts from the normal, windowed state, and measures
// the video area only once the surface is back in its place in the window
// (a window manager answers the way back some time later).
void leaveFullScreenThen(MainWindow* pWindow, const std::function<void()>& size)
{
    QWidget* host = sizedWindow(pWindow);
    if (host->isFullScreen())
        host->showNormal();
    pWindow->OutFullScreen();
    VlcVideoWidget* video = pWindow->form()->videoWidget;
    if (!video->isFullscreenChanging()) {
        size();
        return;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(video, &VlcVideoWidget::fullscreenSettled, pWindow, [once, size](bool) {
        QObject::disconnect(*once);
        size();
    });
}

void sizeAroundVideo(MainWindow* pWindow, WindowSizeRules::Scale scale)
{
    QWidget* host = sizedWindow(pWindow);
    const QVlcPlayer* player = pWindow->getVlcPlayer();
    const QSize video = player ? player->videoSize() : QSize(0, 0);
    const QRect geometry = host->geometry();
    const QSize size = WindowSizeRules::hostSizeForVideo(scale, geometry.size(),
        pWindow->form()->videoWidget->size(), video, ScreenArea::availableFor(host).size());
    // The host's minimum and maximum sizes bound what is set.
    host->setGeometry(QRect(geometry.topLeft(), size));
}

void fitToScreen(MainWindow* pWindow)
{
    QWidget* host = sizedWindow(pWindow);
    const int frameTop = host->geometry().top() - host->frameGeometry().top();
    host->setGeometry(WindowSizeRules::fitToScreenGeometry(ScreenArea::availableFor(host), frameTop));
}

} // namespace

void MainWindow::onActionDoubleSize()
{
    leaveFullScreenThen(this, [this] { sizeAroundVideo(this, WindowSizeRules::Scale::Double); });
}

void MainWindow::onActionHalfSize()
{
    leaveFullScreenThen(this, [this] { sizeAroundVideo(this, WindowSizeRules::Scale::Half); });
}

void MainWindow::onActionNormalSize()
{
    leaveFullScreenThen(this, [this] { sizeAroundVideo(this, WindowSizeRules::Scale::Normal); });
}

void MainWindow::onActionFittoScreen()
{
    leaveFullScreenThen(this, [this] { fitToScreen(this); });
}

void MainWindow::snapshot()
{
    if (m_pPlayer)
        m_pPlayer->snapshot();
}

void MainWindow::onSnapshotTaken(QImage image)
{
    const UxSettings* settings = UxSettings::instance();
    // One reading of the clock gives both the date and the time of the name.
    const QDateTime when = SnapshotFile::now();
    const QString folder = settings->snapshotDir();
    const QString path = SnapshotFile::save(image, folder, settings->snapshotFormat(), when);
    if (!path.isEmpty()) {
        qDebug() << "Snapshot saved:" << path;
        return;
    }
    qDebug() << "Snapshot not saved in" << folder;
    const QString text = tr("The snapshot could not be saved in the folder \"%1\". Choose another snapshot "
                            "folder in the preferences.")
                             .arg(QDir::toNativeSeparators(folder));
    // The box shows rich text; the folder's name is shown as it is written.
    // Over the player's window, titled as its other boxes.
    UxMessageBox::warning(window(), UxProductInfo::instance()->productNativeName(),
        QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
}

void MainWindow::onOpenSnapFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(UxSettings::instance()->snapshotDir()));
}

void MainWindow::createContextMenu()
{
    if (m_pContextMenu)
        return;
    m_pContextMenu = new QMenu(this);
    m_pContextMenu->setObjectName(QStringLiteral("menuContext"));
    m_pContextMenu->addAction(m_pUi->actionNavigationPanel);
    m_pContextMenu->addAction(m_pUi->actionPlay);
    m_pContextMenu->addAction(m_pUi->actionPause);
    m_pContextMenu->addAction(m_pUi->actionStop);
    m_pContextMenu->addAction(m_pUi->actionFull_Screen);
    m_pContextMenu->addSeparator();
    // The very menus of the Controls menu, so both show the same titles and
    // chapters.
    m_pContextMenu->addMenu(m_pUi->menuTitle);
    m_pContextMenu->addMenu(m_pUi->menuCharter);
    connect(m_pContextMenu, &QMenu::aboutToShow, this, &MainWindow::onMenuControlsAboutToShow);
}

void MainWindow::onContextMenu()
{
    createContextMenu();
    // A second request while the menu is open (libvlc's and the widget's
    // report of one click) does not run it inside itself.
    if (m_pContextMenu->isVisible())
        return;
    m_pContextMenu->exec(QCursor::pos());
}

void MainWindow::onPopupContextMenu(bool bShow)
{
    if (bShow)
        onContextMenu();
}
