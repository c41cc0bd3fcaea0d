#pragma once

#include <memory>

#include <QPointer>

#include "mainwindow.h"
#include "uxmainwindowbase.h"

class QCloseEvent;
class UxMediaMonitor;

namespace Ui {
class MainWindowBase;
}

// The player's top-level window: the framework's skinned main-window frame
// around the real main window. It adds the framework's standard menus to
// the main window's menu bar, takes that bar into its caption, forwards the
// framework's hooks to the main window, passes disc arrivals and removals on
// to it and runs its close-time saving when the window closes.
class MainWindowBase final : public UxMainWindowBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindowBase)

public:
    explicit MainWindowBase(QWidget* parent = nullptr);
    // With the main window's engine made by makePlayer (tests hand in an
    // engine on a scripted libvlc).
    MainWindowBase(const MainWindow::PlayerFactory& makePlayer, QWidget* parent);
    ~MainWindowBase() override;

    MainWindow* client() const { return m_pClient; }

    // The monitor whose notices reach the main window; the window owns it.
    // The constructor sets one on the system's drives.
    void setMediaMonitor(UxMediaMonitor* pMonitor);
    UxMediaMonitor* mediaMonitor() const;

    // The close-time saving when no close of the window has run it, for a
    // run that ends without closing the window (the application told to
    // quit). Runs once.
    void saveStateIfNotClosed();
    bool isStateSaved() const { return m_bStateSaved; }

signals:
    void DeviecArriveal();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
#endif

    bool derivedProcGenerateWindowTitle(QString& title) override;
    bool derivedProcShowAboutDialog() override;
    bool derivedProcShowUpdateDialog(UxApplicationUpdate* update) override;

private:
    // Grows a normal window whose start page is too small for its content.
    void fitStartPage();
    void onMediumArrived();
    void onMediumRemoved(uint nUnitMask, const QString& strMountPoint);

    std::unique_ptr<Ui::MainWindowBase> m_pUi;
    MainWindow* m_pClient = nullptr;
    QPointer<UxMediaMonitor> m_pMediaMonitor;
    bool m_bStateSaved = false;
};
