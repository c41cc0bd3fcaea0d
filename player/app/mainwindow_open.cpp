// Opening media: the file and folder dialogs, the disc chooser, the play
// command and the one slot every way of opening ends in.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>
#include <QToolButton>

#include "adwidget.h"
#include "discroots.h"
#include "dlgopendisc.h"
#include "formcontrolpanel.h"
#include "qvlcplayer.h"
#include "uxfileutils.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"

namespace {

// Width of the media name in the labels at a screen factor of 1.
constexpr int kMediaNameWidth = 150;

// A parameter that does not read as a number counts as 0, and any value other than 1, such as 2,
// also gives false.
bool productParamIsOne(const char* name)
{
    return UxProductInfo::instance()->extendParam(QLatin1String(name)).toInt() == 1;
}

// Puts the entry first without leaving a duplicate: a, b, c with c becomes c, a, b. strEntry must
// not refer to an element of the list itself, because removeAll would destroy it before prepend
// reads it.
void moveToFront(QStringList& list, const QString& strEntry)
{
    list.removeAll(strEntry);
    list.prepend(strEntry);
}

// Qt's file dialogs take the patterns of a filter apart at blanks only; the
// filter's "*.ts;*.mts" lists would each be one pattern that matches no file.
QString dialogFilter(const QString& strFilter)
{
    QStringList filters = strFilter.split(QStringLiteral(";;"));
    for (QString& strOne : filters) {
        const int nOpen = strOne.lastIndexOf(QLatin1Char('('));
        const int nClose = strOne.lastIndexOf(QLatin1Char(')'));
        if (nOpen < 0 || nClose < nOpen)
            continue;
        QString strPatterns = strOne.mid(nOpen + 1, nClose - nOpen - 1);
        strPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "All Files" is every file: "*.*" would hide the names without a
        // dot, which are common outside Windows.
        if (strPatterns.trimmed() == QLatin1String("*.*"))
            strPatterns = QStringLiteral("*");
        strOne = strOne.left(nOpen + 1) + strPatterns + strOne.mid(nClose);
    }
    return filters.join(QStringLiteral(";;"));
}

// The folder the file dialog starts in: the given one, or the nearest of its
// parents that exists (a dialog given a missing folder would open in its
// parent with the folder's name typed in as the file name), or the home.
QString existingFolder(const QString& strFolder)
{
    QString strPath = QDir::cleanPath(strFolder);
    while (!strPath.isEmpty() && !QFileInfo(strPath).isDir()) {
        const QString strParent = QFileInfo(strPath).path();
        if (strParent == strPath)
            break;
        strPath = strParent;
    }
    return QFileInfo(strPath).isDir() ? strPath : QDir::homePath();
}

} // namespace

// The path comes by value because onBtnPlayClicked passes an element of m_lstRecentFiles, and
// moveToFront rearranges that very list while the path is still needed.
void MainWindow::openFileByName(QString strPath)
{
    bool bDeinterlace = false;
    QString strMode;
    m_pPlayer->getDeinterlace(bDeinterlace, strMode);
    // The mode is read before the opening and handed back after it. When deinterlacing was off,
    // that is carried by an empty mode name, since the calls below pass true in either case.
    if (!bDeinterlace)
        strMode.clear();

    const auto showNavButtons = [this](bool bShow) {
        m_pUi->btnNavPanel->setVisible(bShow);
        m_pControlPanel->form()->btnNavPanel->setVisible(bShow);
    };
    const auto refuse = [] {
        UxMessageBox::information(nullptr, UxProductInfo::instance()->productNativeName(),
            tr("Invalid Blu-ray file."), QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
            QDialogButtonBox::Cancel);
    };

    // A refused or missing path leaves the open medium and its controls as
    // they are; only an opening changes what the window knows of it.
    const DiscRoots::Target target = DiscRoots::classify(strPath);
    switch (target.kind) {
    case DiscRoots::Kind::Missing:
        return;
    case DiscRoots::Kind::Dvd:
    case DiscRoots::Kind::AudioCd:
    case DiscRoots::Kind::NoRoot:
        refuse();
        return;
    case DiscRoots::Kind::File:
        m_bDiscOpened = false;
        m_strDiscRoot.clear();
        showNavButtons(false);
        m_pPlayer->openFile(strPath);
        m_pPlayer->setDeinterlace(true, strMode);
        setLastSelectedVideoFilePath(strPath);
        moveToFront(m_lstRecentFiles, strPath);
        return;
    case DiscRoots::Kind::BluRay:
        // The flag stays down until openBD has returned and m_strDiscRoot names the new disc;
        // otherwise mediaDisplayName could show the volume name of the earlier one.
        m_bDiscOpened = false;
        updateUiOpening();
        showNavButtons(true);
        m_pPlayer->openBD(target.strRoot);
        m_bDiscOpened = true;
        // The settings and the recent list get the disc's root folder, not the path that was
        // picked.
        m_strDiscRoot = DiscRoots::asFolder(target.strRoot);
        m_pPlayer->setDeinterlace(true, strMode);
        setLastSelectedDiscFilePath(m_strDiscRoot);
        moveToFront(m_lstRecentFiles, m_strDiscRoot);
        return;
    }
}

void MainWindow::openFile()
{
    const QString strStart = existingFolder(QFileInfo(lastSelectedVideoFilePath()).dir().path());
    const QString strFile
        = QFileDialog::getOpenFileName(this, tr("Open File"), strStart, dialogFilter(m_strFileFilter));
    if (!strFile.trimmed().isEmpty())
        openFileByName(strFile);
}

void MainWindow::OpenDis()
{
    QString strSelection;
    {
        // The inner block destroys the chooser before anything is opened; only the selected path
        // outlives it.
        DlgOpenDisc dialog(window());
        dialog.setDeviceNotifier(this);
        dialog.exec();
        if (dialog.result() == QDialog::Accepted)
            strSelection = dialog.selectedPath();
    }
    // The folder dialog comes once the chooser has gone.
    if (strSelection == DlgOpenDisc::kOpenFolder)
        QTimer::singleShot(1, this, &MainWindow::openFolder);
    else if (!strSelection.isEmpty())
        openFileByName(strSelection);
}

// The folder goes through the same classification as any other path, so one that holds no Blu-ray
// is refused there. Cancelling gives an empty string and changes nothing.
void MainWindow::openFolder()
{
    const QString strFolder = QFileDialog::getExistingDirectory(this, tr("Open Disc"),
        lastSelectedDiscFilePath(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!strFolder.isEmpty())
        openFileByName(strFolder);
}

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
        if (!m_lstRecentFiles.isEmpty() && !m_lstRecentFiles.first().isEmpty())
            openFileByName(m_lstRecentFiles.first());
        else if (productParamIsOne("enableVideoInput"))
            openFile();
        else if (productParamIsOne("enableBDInput") || productParamIsOne("enableDVDInput"))
            OpenDis();
        break;
    }
    raiseAdWidget();
}

QString MainWindow::mediaDisplayName() const
{
    if (!m_pPlayer)
        return QString();
    const QString strMedia = m_pPlayer->mediaName();
    QString strName = m_bDiscOpened ? UxFileUtils::getCDVolumeName(m_strDiscRoot) : strMedia;
    // Reached when a disc has no volume name. The part after the last slash is taken, and without
    // a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
    if (strName.isEmpty())
        strName = strMedia.mid(strMedia.lastIndexOf(QLatin1Char('/')) + 1);
    return strName;
}

QString MainWindow::elidedMediaName() const
{
    // At a factor of 1.5 the name gets 225 pixels, measured in the application's default font.
    // Eliding in the middle keeps the start and the file extension readable.
    const int nWidth = int(UxResourceMgr::getZoomDPI() * kMediaNameWidth);
    return QFontMetrics(QFont()).elidedText(mediaDisplayName(), Qt::ElideMiddle, nWidth);
}
