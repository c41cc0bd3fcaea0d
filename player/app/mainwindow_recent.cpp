// Recent files, the last folders, drag and drop and the close-time saving.
#include "mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "ui_mainwindow.h"

#include "menuentries.h"
#include "qvlcplayer.h"
#include "recentfiles.h"
#include "uxproductinfo.h"
#include "uxsettings.h"

namespace {

const QString kLastVideoKey = QStringLiteral("Edit/LastVideoFilePath");
const QString kLastDiscKey = QStringLiteral("Edit/LastDiscFilePath");

bool fileInputEnabled()
{
    return UxProductInfo::instance()->extendParam(QStringLiteral("enableVideoInput")).toInt() == 1;
}

QString storedText(const QString& strKey)
{
    return UxSettings::instance()->applicationParam(strKey, QString()).toString();
}

// A path shows in a tooltip as itself, even when Qt would take it for rich
// text.
QString plainToolTip(const QString& strPath)
{
    if (!Qt::mightBeRichText(strPath))
        return strPath;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(strPath.toHtmlEscaped());
}

} // namespace

QString MainWindow::lastSelectedVideoFilePath()
{
    const QString strLast = storedText(kLastVideoKey);
    // A last file whose folder has gone starts the dialog in the movies
    // folder, as on the first start.
    if (!strLast.isEmpty() && QFileInfo(strLast).dir().exists())
        return strLast;
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QLatin1Char('/');
}

void MainWindow::setLastSelectedVideoFilePath(QString strFilePath)
{
    UxSettings::instance()->setApplicationParam(kLastVideoKey, strFilePath);
}

QString MainWindow::lastSelectedDiscFilePath()
{
    const QString strLast = storedText(kLastDiscKey);
    if (!strLast.isEmpty() && QFileInfo::exists(strLast))
        return strLast;
    return QDir::rootPath();
}

void MainWindow::setLastSelectedDiscFilePath(QString strFilePath)
{
    UxSettings::instance()->setApplicationParam(kLastDiscKey, strFilePath);
}

void MainWindow::onMenuRecent_FileAboutToShow()
{
    if (!fileInputEnabled())
        return;
    QMenu* menu = m_pUi->menuRecent_File;
    // Two entries with the same file name are told apart by the full path in
    // their tool tips, which a Qt 5 menu shows only when asked.
    menu->setToolTipsVisible(true);
    MenuEntries::clear(menu);
    for (int i = 0; i < m_nRecentFileCount && i < m_lstRecentFiles.size(); ++i) {
        const QString& strPath = m_lstRecentFiles.at(i);
        if (strPath.isEmpty())
            continue;
        // Owned by the submenu, so the next clearing deletes it.
        auto* action = new QAction(recentFileLabel(strPath), menu);
        action->setData(strPath);
        action->setToolTip(plainToolTip(strPath));
        menu->addAction(action);
        connect(action, &QAction::triggered, this, &MainWindow::actionOpenRecFile);
    }
}

void MainWindow::actionOpenRecFile()
{
    // The entry's data holds the path as stored; its tooltip is for showing.
    if (QAction* action = MenuEntries::sendingEntry(sender(), m_pUi->menuRecent_File))
        openFileByName(action->data().toString());
}

void MainWindow::acceptDropFile()
{
    if (!m_lstDroppedFiles.isEmpty())
        openFileByName(m_lstDroppedFiles.first());
}

QString MainWindow::recentFileLabel(const QString& strPath) const
{
    return RecentFiles::label(strPath, RecentFiles::labelWidth());
}

void MainWindow::saveRecentFiles()
{
    if (fileInputEnabled()) {
        RecentFiles::write(m_lstRecentFiles, m_nRecentFileCount);
        return;
    }
    // This run never read the store: its entries go in front of the stored
    // ones, which a later run with file input reads with the stored count.
    const int nStoredCount = RecentFiles::storedCount();
    const QStringList merged
        = RecentFiles::mergedWithStored(m_lstRecentFiles, RecentFiles::readStored(nStoredCount));
    RecentFiles::write(merged, qMin(nStoredCount, m_nRecentFileCount));
}

void MainWindow::saveStateOnClose()
{
    // The host window's close handling and this window's own close event
    // both lead here; the first one saves.
    if (m_bStateSaved)
        return;
    m_bStateSaved = true;
    if (m_pPlayer->state() != QVlcPlayer::PlayState_Stopped) {
        m_bClosing = true;
        stopPlayback();
        QCoreApplication::processEvents();
    }
    // One rewrite of the store for all of them: a run ended meanwhile loses
    // none of them half-way.
    const UxSettingsBatch batch;
    saveVolume();
    saveRecentFiles();
    saveDeinterlaceMode();
    OutFullScreen();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveStateOnClose();
    QWidget::closeEvent(event);
}

namespace {
Qt::DropAction dropActionFor(int nState)
{
    return nState == QVlcPlayer::PlayState_Opening ? Qt::IgnoreAction : Qt::CopyAction;
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->setDropAction(dropActionFor(m_pPlayer->state()));
    event->accept();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event) { Q_UNUSED(event) }

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const Qt::DropAction action = dropActionFor(m_pPlayer->state());
    event->setDropAction(action);
    event->accept();
    // The user saw the no-drop cursor while a medium opens.
    if (action == Qt::IgnoreAction)
        return;
    m_lstDroppedFiles.clear();
    for (const QUrl& url : urls)
        m_lstDroppedFiles.append(url.toLocalFile());
    // Opened after the drop has returned to the dragging application.
    QTimer::singleShot(1, this, &MainWindow::acceptDropFile);
}
