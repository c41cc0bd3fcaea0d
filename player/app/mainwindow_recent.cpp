// Recent files, the last folders, drag and drop and the close-time saving.
#include "mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "qvlcplayer.h"

QString MainWindow::lastSelectedVideoFilePath() { return QString(); }

void MainWindow::setLastSelectedVideoFilePath(QString strFilePath) { Q_UNUSED(strFilePath) }

QString MainWindow::lastSelectedDiscFilePath() { return QString(); }

void MainWindow::setLastSelectedDiscFilePath(QString strFilePath) { Q_UNUSED(strFilePath) }

void MainWindow::onMenuRecent_FileAboutToShow() { }

void MainWindow::actionOpenRecFile() { }

void MainWindow::acceptDropFile() { }

QString MainWindow::recentFileLabel(const QString& strPath) const { return strPath; }

void MainWindow::saveRecentFiles() { }

void MainWindow::saveStateOnClose()
{
    if (m_pPlayer->state() != QVlcPlayer::PlayState_Stopped) {
        m_bClosing = true;
        stopPlayback();
        QCoreApplication::processEvents();
    }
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { QMainWindow::dragEnterEvent(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) { QMainWindow::dragMoveEvent(event); }

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event) { QMainWindow::dragLeaveEvent(event); }

void MainWindow::dropEvent(QDropEvent* event) { QMainWindow::dropEvent(event); }
