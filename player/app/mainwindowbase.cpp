#include "mainwindowbase.h"
#include "ui_mainwindowbase.h"

#include <QCloseEvent>
#include <QMenuBar>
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
}

MainWindowBase::~MainWindowBase() = default;

void MainWindowBase::setMediaMonitor(UxMediaMonitor* pMonitor)
{
    if (pMonitor == m_pMediaMonitor)
        return;
    if (m_pMediaMonitor) {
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
