#pragma once

#include "framework_export.h"

#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QStyle;
class QWidget;
class UxApplicationUpdate;
class UxAppAvailableCheck;
class UxMainWindow;

// The framework's static facade. A product calls init() once before it shows
// any window, startService() once its main window stands and uninit() once
// after the main loop has ended. Between init() and uninit() the facade owns
// the shared network access manager and the two web checks and lends them out;
// it also carries the flags the window kit reads (caption icon, Windows 8,
// platform style). The class is never instantiated.
class FRAMEWORK_EXPORT Framework final
{
public:
    Framework() = delete;

    // Start-up: creates the resource manager, the product description (read
    // and parsed), the settings, the shared network manager and the checks the
    // product supports. A second call before uninit() does nothing.
    static void init(int nMode, int argc, char** argv);
    // Starts the web checks once the main window stands.
    static void startService(bool bCheckUpdateNow);
    // True: start-up may continue. False: a forced update is due (the warning
    // has been shown, or the callback run) and the product must end.
    static bool forceUpdatedCheck(bool (*callback)());
    // Shut-down: deletes the checks and the network manager and releases the
    // framework singletons (not the single-instance guard).
    static void uninit();

    static int mode();
    // Switches Qt's menu, combo and tooltip animations and fading off.
    static void disableUIEffect();

    // Borrowed pointers; null before init() and after uninit() (the checks
    // also when the product does not have them).
    static QNetworkAccessManager* networkAccessManager();
    static UxApplicationUpdate* applicationUpdate();
    static UxAppAvailableCheck* appAvailableCheck();

    // The product's skinned main window, registered by its constructor.
    static UxMainWindow* uxMainWindow();
    static void setUxMainWindow(UxMainWindow* pWindow);

    static void startAppAvailableCheck();
    static void startAppUpdateCheck();
    static void stopAppUpdateCheck();

    // Whether caption bars show the application icon.
    static bool isAboutIcnShow();
    static void setAboutIcnShow(bool bShow);

    // A brand that replaces the company's title, full name and brand; only a
    // call before init() has an effect. False for an empty brand.
    static bool setCustomBrandBeforeInit(const QString& strBrand);

    // The installation's product files that init() found but could not read
    // (refused, empty or not readable), as a user finds them; the product
    // shows them to the user. The description itself is damaged when its
    // product text is among them: what it names (the settings store among
    // it) is not known then.
    static QStringList damagedProductFiles();
    static bool isProductDescriptionDamaged();

    // Style hooks for products: disabled text without the etched copy (only
    // on the Windows 8 family), and a style without focus rectangles.
    static void customStyleNoEtchWin8(QWidget* widget);
    static bool customizeWidgetStyle(QWidget* widget);

protected:
    static QNetworkAccessManager* m_pNAM;
    static UxApplicationUpdate* m_pUpdater;
    static UxMainWindow* m_pMainWnd;
    static UxAppAvailableCheck* m_pAppAvailable;
    // The application style as it was when init() began, before any skin.
    static QStyle* m_pPlatformStyle;
    static int m_nMode;
    static bool m_bWin8;
    static bool m_bShown;
    static QString m_strCustomBrand;
    static bool m_bComInitialized;
    // Guards against a second init() before uninit().
    static bool m_bInitialized;
    static QStringList m_listDamagedFiles;
    static bool m_bDescriptionDamaged;
};
