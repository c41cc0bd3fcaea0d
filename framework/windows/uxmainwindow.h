#pragma once

#include "framework_export.h"

#include <memory>

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QMenu;
class QMenuBar;
class UxBackgroundWidget;
class UxMainWindowUpdates;
class UxMediaMonitor;
class UxStandardMenus;
class UxWidgetFrame;
class UxWinTitleBarEx;

// Wraps an existing QMainWindow (the content) in the skinned frameless frame
// at run time, instead of being derived from: the extended caption with the
// content's menu bar in its strip, the standard menus merged into that menu
// bar, the update and availability reactions, and the stored geometry. The
// content decides which caption buttons there are; closing asks the content.
// The last one constructed is the framework's main window
// (Framework::uxMainWindow()) until it is destroyed. Discs arriving in and
// leaving the optical drives are reported by its media monitor.
class FRAMEWORK_EXPORT UxMainWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxMainWindow)
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit UxMainWindow(QWidget* parent = nullptr);
    ~UxMainWindow() override;

    // Takes the content once; false for null or a second content. Content
    // that is no QMainWindow is framed but gets no standard menus.
    bool setContentWindow(QWidget* content, bool bShowTitleBar);
    QWidget* contentWindow() const;
    // Steps a caller may run around setContentWindow(), which calls neither.
    bool prevSetContentWindow(QWidget* widget);
    bool postSetContentWindow(QWidget* widget);

    // The product name as title; emits internalWindowTitleChanged().
    void updateWindowTitle();

    // Forwarded to the extended caption; before setContentWindow() they do
    // nothing and menuBtnSetMenu() answers false.
    void setLargeIcon(const QString& strIconPath);
    void setUserMenuWidget(QWidget* widget);
    bool menuBtnSetMenu(QMenu* menu);
    void setTitleBarVisible(bool bVisible);

    bool loadDefaultWindowPos(int nWidth, int nHeight);
    bool saveWindowPos();

    // The monitor whose notices become DeviecArriveal() and DVDMoveComplete();
    // the window takes it over and deletes the one it had. The window starts
    // with one that watches the system.
    void setMediaMonitor(UxMediaMonitor* monitor);
    UxMediaMonitor* mediaMonitor() const;

    bool enableMainWindowInteraction() const;
    void setMainWindowInteractionEnabled(bool bEnabled);

    QColor LinkDefaultColor() const;
    void setLinkDefaultColor(const QColor& color);

    QMenu* menuFile() const;
    QMenu* menuTools() const;
    QMenu* menuHelp() const;
    // The content's menu bar, which now lies in the caption's strip. Ask here
    // rather than the content: QMainWindow::menuBar() would make a new, empty
    // one once its own has moved.
    QMenuBar* menuBar() const;

signals:
    // A disc left the drive of the unit mask (bit N for drive N).
    void DVDMoveComplete(uint volumeID);
    // A medium arrived.
    void DeviecArriveal();
    void internalWindowTitleChanged();

public slots:
    void on_changeSkin();
    void on_changeLang();
    void on_manual();
    void on_onlineHelp();
    void on_homePage();
    void on_product();
    void on_support();
    void on_update();
    void on_about();
    void on_contactus();
    void ontbtnIClicked(int n);
    void onMenuToolsSkinAboutToShow();
    void onMenuToolsLangAboutToShow();
    void onMenuHelpToShow();
    void on_skinChanged(const QString& strSkinName);
    void on_languageChanged(const QString& strLangName);
    void onAppUpdateCheckResult(bool bNewVersion, const QString& strReason);
    void onCancelUpdateCheck();
    void onAppAvailableCheck();

protected:
    // The standard menus in the menu bar of a QMainWindow content; false,
    // changing nothing, for any other widget.
    bool appendStandardMenus(QWidget* content);
    void retranslateUi();
    QString productTitle();
    void updateWindowMask();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    UxWidgetFrame* m_pFrame = nullptr;
    UxBackgroundWidget* m_pBackground = nullptr;
    QPointer<QWidget> m_pContent;
    std::unique_ptr<UxStandardMenus> m_pMenus;
    UxWinTitleBarEx* m_pTitleBarEx = nullptr;
    std::unique_ptr<UxMainWindowUpdates> m_pUpdates;
    bool m_bInteractionEnabled = true;
    QColor m_linkDefaultColor;
    QRect m_rectNormal;
    QPointer<UxMediaMonitor> m_pMediaMonitor;
};
