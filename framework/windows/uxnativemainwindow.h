#pragma once

#include "framework_export.h"

#include <memory>

#include <QByteArray>
#include <QColor>
#include <QMainWindow>
#include <QString>

class QMenu;
class QMenuBar;
class UxApplicationUpdate;
class UxMainWindowUpdates;
class UxStandardMenus;

// A QMainWindow with the ordinary native window frame (no skinned frame,
// caption or mask) that carries the framework's standard menus, the update
// and availability reactions, the stored geometry and the three hooks of
// UxMainWindowBase. Its title is set only on a language change, or when the
// product calls updateWindowTitle() itself.
class FRAMEWORK_EXPORT UxNativeMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxNativeMainWindow)
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // The flags are used as they are.
    explicit UxNativeMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UxNativeMainWindow() override;

    void updateWindowTitle();

    bool loadDefaultWindowPos(int nWidth, int nHeight);
    bool saveWindowPos();

    bool enableMainWindowInteraction() const;
    void setMainWindowInteractionEnabled(bool bEnabled);

    bool isNeedCheckWhenClose() const;
    void setNeedCheckWhenClose(bool bNeed);

    QColor LinkDefaultColor() const;
    void setLinkDefaultColor(const QColor& color);

    QMenu* menuFile() const;
    QMenu* menuTools() const;
    QMenu* menuHelp() const;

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
    // The standard menus, extending the window's own "menuFile", "menuTools"
    // and "menuHelp". Always true.
    bool appendStandardMenus(QMenuBar* menuBar);
    void retranslateUi();
    QString productTitle();

    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void changeEvent(QEvent* event) override;

    // The hooks of UxMainWindowBase, with its defaults.
    virtual bool derivedProcGenerateWindowTitle(QString& title);
    virtual bool derivedProcShowAboutDialog();
    virtual bool derivedProcShowUpdateDialog(UxApplicationUpdate* update);

private:
    std::unique_ptr<UxStandardMenus> m_pMenus;
    std::unique_ptr<UxMainWindowUpdates> m_pUpdates;
    bool m_bInteractionEnabled = true;
    QColor m_linkDefaultColor;
};
