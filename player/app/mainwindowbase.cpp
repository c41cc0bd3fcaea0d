#include "mainwindowbase.h"
#include "ui_mainwindow.h"
#include "ui_mainwindowbase.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow.h"
#include "platform/uxmediamonitor.h"
#include "uxsettings.h"

MainWindowBase::MainWindowBase(QWidget* parent)
    : MainWindowBase(MainWindow::PlayerFactory(), parent)
{
}

MainWindowBase::MainWindowBase(const MainWindow::PlayerFactory& makePlayer, QWidget* parent)
    : UxMainWindowBase(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui::MainWindowBase>())
{
    m_pUi->setupUi(this);

    // Built on its own first, so the whole main window with its engine
    // exists before it joins this window.
    m_pClient = new MainWindow(makePlayer, nullptr);
    m_pClient->setParent(this);
    m_pClient->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pClient->setHostWindow(this);

    auto* layout = new QVBoxLayout(m_pUi->uxMainWindowClient);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pClient);

    QMenuBar* menuBar = m_pClient->menuBar();
    appendStandardMenus(menuBar);
    postCreateDerivedMainWindow(true, true, menuBar);

    setMediaMonitor(new UxMediaMonitor(this));

    // The start page comes back (a stop) in a window that the size
    // commands may have made as small as half the video.
    m_pClient->form()->frm_Start->installEventFilter(this);
}

MainWindowBase::~MainWindowBase() = default;

bool MainWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pClient && watched == m_pClient->form()->frm_Start && event->type() == QEvent::Show)
        QTimer::singleShot(0, this, &MainWindowBase::fitStartPage);
    return UxMainWindowBase::eventFilter(watched, event);
}

void MainWindowBase::fitStartPage()
{
    if (!m_pClient || isMaximized() || isFullScreen() || isMinimized())
        return;
    QWidget* page = m_pClient->form()->frm_Start;
    if (!page->isVisible() || !page->layout())
        return;
    // The page's picture and buttons side by side need this much; a smaller
    // page would lay its buttons over the picture.
    const QSize missing = (page->layout()->minimumSize() - page->size()).expandedTo(QSize(0, 0));
    if (missing.width() == 0 && missing.height() == 0)
        return;
    QSize wanted = size() + missing;
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

void MainWindowBase::setMediaMonitor(UxMediaMonitor* pMonitor)
{
    // Setting the same monitor again must stop here, or the steps below would schedule the monitor
    // still in use for deletion.
    if (pMonitor == m_pMediaMonitor)
        return;
    if (m_pMediaMonitor) {
        // deleteLater() waits for the event loop, so without this the old monitor could still
        // deliver notices here.
        m_pMediaMonitor->disconnect(this);
        m_pMediaMonitor->deleteLater();
    }
    m_pMediaMonitor = pMonitor;
    if (!pMonitor)
        return;
    pMonitor->setParent(this);
    connect(pMonitor, &UxMediaMonitor::mediumArrived, this, &MainWindowBase::onMediumArrived);
    connect(pMonitor, &UxMediaMonitor::mediumRemoved, this, &MainWindowBase::onMediumRemoved);
}

UxMediaMonitor* MainWindowBase::mediaMonitor() const { return m_pMediaMonitor; }

void MainWindowBase::onMediumArrived()
{
    emit DeviecArriveal();
    if (m_pClient)
        m_pClient->onMediaArrived();
}

void MainWindowBase::onMediumRemoved(uint nUnitMask, const QString& strMountPoint)
{
    if (m_pClient)
        m_pClient->onMediaRemoved(nUnitMask, strMountPoint);
}

void MainWindowBase::closeEvent(QCloseEvent* event)
{
    if (m_pClient) {
        m_bStateSaved = true;
        // The window's place goes with the client's values in one write; the
        // saving after the main loop then finds it stored already.
        const UxSettingsBatch batch;
        m_pClient->saveStateOnClose();
        saveWindowPos();
    }
    QWidget::closeEvent(event);
}

void MainWindowBase::saveStateIfNotClosed()
{
    if (m_bStateSaved || !m_pClient)
        return;
    m_bStateSaved = true;
    const UxSettingsBatch batch;
    m_pClient->saveStateOnClose();
    saveWindowPos();
}

bool MainWindowBase::derivedProcGenerateWindowTitle(QString& title)
{
    return m_pClient && m_pClient->derivedProcGenerateWindowTitle(title);
}

bool MainWindowBase::derivedProcShowAboutDialog()
{
    return m_pClient && m_pClient->derivedProcShowAboutDialog();
}

bool MainWindowBase::derivedProcShowUpdateDialog(UxApplicationUpdate* update)
{
    return m_pClient && m_pClient->derivedProcShowUpdateDialog(update);
}
