#pragma once

#include "framework_export.h"

#include <memory>

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QMenu;
class QMenuBar;
class UxApplicationUpdate;
class UxBackgroundWidget;
class UxMainWindowUpdates;
class UxStandardMenus;
class UxWidgetFrame;
class UxWinTitleBarEx;

// The frameless, skinned frame of an application's main window, for windows
// derived from it.
//
// A derived window passes its parent and flags (0 for the usual caption
// buttons), builds its form with all content inside a QFrame named
// "uxMainWindowClient" whose layout is a QVBoxLayout, calls
// appendStandardMenus() with its menu bar and then
// postCreateDerivedMainWindow(), which wraps it in the window frame and the
// extended caption (the menu bar moves into its strip). The code that shows
// it then calls setLargeIcon(), loadDefaultWindowPos() and show(), and
// saveWindowPos() once it has closed.
//
// The Framework's update and availability checks must exist before the
// window is built (Framework::init), or the window never hears of them.
class FRAMEWORK_EXPORT UxMainWindowBase : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxMainWindowBase)
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // 0 gives 0x0800E801 (frameless window, system menu, minimize, maximize
    // and close); other flags get Qt::Window and the frameless bit added.
    explicit UxMainWindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UxMainWindowBase() override;

    // Wraps the built form in the frame and caption; always true.
    bool postCreateDerivedMainWindow(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar);

    void updateWindowTitle();

    // Forwarded to the extended caption; without one they do nothing and
    // menuBtnSetMenu() answers false.
    void setLargeIcon(const QString& strIconPath);
    void setUserMenuWidget(QWidget* widget);
    bool menuBtnSetMenu(QMenu* menu);
    // Shows or hides the extended caption and the menu bar.
    void setTitleBarVisible(bool bVisible);

    // Adds the frameless bit; updates "windowFlags" and emits
    // windowFlagsChanged().
    void setWindowFlags(Qt::WindowFlags type);
    void setWindowFlagsEx(int nFlags);
    int windowFlagsEx() const;
    void setSysBtnSpaceStyle(bool bSpace);

    // With both sides non-zero the minimum size becomes them times the screen
    // factor; then the stored geometry is restored, or the window centred on
    // its screen when there is none or Qt refuses it. Always true.
    bool loadDefaultWindowPos(int nWidth, int nHeight);
    // Stores the geometry under "Application/geometry". Always true.
    bool saveWindowPos();

    bool enableMainWindowInteraction() const;
    // Enables or disables Exit, Update and About; while off, update results
    // are ignored.
    void setMainWindowInteractionEnabled(bool bEnabled);

    bool isNeedCheckWhenClose() const;
    void setNeedCheckWhenClose(bool bNeed);

    QColor LinkDefaultColor() const;
    // Also the application palette's link colour, for every widget.
    void setLinkDefaultColor(const QColor& color);

    // Null before appendStandardMenus().
    QMenu* menuFile() const;
    QMenu* menuTools() const;
    QMenu* menuHelp() const;

signals:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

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
    void showUpdateDialog();

protected:
    // Builds the standard menus into menuBar, extending the form's own
    // "menuFile", "menuTools" and "menuHelp"; call it once, before
    // postCreateDerivedMainWindow(). Always true.
    bool appendStandardMenus(QMenuBar* menuBar);
    void retranslateUi();
    // The title hook's title, else the product name.
    QString productTitle();
    void updateWindowMask();

    UxWidgetFrame* widgetFrame() const;
    UxBackgroundWidget* backgroundWidget() const;
    UxWinTitleBarEx* titleBarEx() const;

    void resizeEvent(QResizeEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Hooks: true takes the step over from the base (the title in title, no
    // about dialog, no update dialog and no download page).
    virtual bool derivedProcGenerateWindowTitle(QString& title);
    virtual bool derivedProcShowAboutDialog();
    virtual bool derivedProcShowUpdateDialog(UxApplicationUpdate* update);

private:
    UxWidgetFrame* m_pFrame = nullptr;
    UxBackgroundWidget* m_pBackground = nullptr;
    std::unique_ptr<UxStandardMenus> m_pMenus;
    UxWinTitleBarEx* m_pTitleBarEx = nullptr;
    std::unique_ptr<UxMainWindowUpdates> m_pUpdates;
    bool m_bInteractionEnabled = true;
    QColor m_linkDefaultColor;
    // The geometry to go back to when a maximised window is restored.
    QRect m_rectNormal;
};
