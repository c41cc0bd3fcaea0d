// Opening media: the file and folder dialogs, the disc chooser, the play
// command and the one slot every way of opening ends in.
#include "mainwindow.h"

#include <QDir>
#include <QFileInfo>

#include "qvlcplayer.h"

// For now files and Blu-ray folders (a folder holding BDMV) open directly;
// roots above the folder, DVD and audio-CD roots are not looked for yet.
void MainWindow::openFileByName(QString strPath)
{
    m_bDiscOpened = false;
    const QFileInfo info(strPath);
    if (info.isFile()) {
        m_pPlayer->openFile(strPath);
        return;
    }
    if (info.isDir() && QDir(strPath).exists(QStringLiteral("BDMV"))) {
        QString strRoot = QDir::fromNativeSeparators(strPath);
        if (!strRoot.endsWith(QLatin1Char('/')))
            strRoot += QLatin1Char('/');
        updateUiOpening();
        m_pPlayer->openBD(strRoot);
        m_bDiscOpened = true;
    }
}

void MainWindow::openFile() { }

void MainWindow::OpenDis() { }

void MainWindow::openFolder() { }

void MainWindow::onBtnPlayClicked()
{
    switch (m_pPlayer->state()) {
    case QVlcPlayer::PlayState_Paused:
        m_pPlayer->pause();
        break;
    case QVlcPlayer::PlayState_Opening:
    case QVlcPlayer::PlayState_Playing:
        m_pPlayer->play();
        break;
    default:
        break;
    }
}
