#include "framework.h"

#include <QApplication>
#include <QByteArray>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QUrl>

#include "uxappavailablecheck.h"
#include "uxapplicationupdate.h"
#include "uxplatformsystem.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxwebcheck.h"

QNetworkAccessManager* Framework::m_pNAM = nullptr;
UxApplicationUpdate* Framework::m_pUpdater = nullptr;
UxMainWindow* Framework::m_pMainWnd = nullptr;
UxAppAvailableCheck* Framework::m_pAppAvailable = nullptr;
QStyle* Framework::m_pPlatformStyle = nullptr;
int Framework::m_nMode = 0;
bool Framework::m_bWin8 = false;
bool Framework::m_bShown = true;
QString Framework::m_strCustomBrand;
bool Framework::m_bComInitialized = false;
bool Framework::m_bInitialized = false;
QStringList Framework::m_listDamagedFiles;
bool Framework::m_bDescriptionDamaged = false;

void Framework::init(int nMode, int argc, char** argv)
{
    // A second start-up would leak the first one's objects and replace
    // pointers that windows already hold.
    if (m_bInitialized)
        return;
    m_bInitialized = true;

    m_nMode = nMode;
    m_pPlatformStyle = QApplication::style();
    disableUIEffect();

    UxResourceMgr* resources = UxResourceMgr::instance();
    UxProductInfo* product = UxProductInfo::instance();
    // A file that is there but gives nothing is a damaged installation; one
    // that is not there is a product without it.
    m_listDamagedFiles.clear();
    const auto noteDamaged = [](bool bRead, const QString& strFile) {
        if (!bRead && !strFile.isEmpty())
            m_listDamagedFiles.append(strFile);
        return !bRead && !strFile.isEmpty();
    };
    const QString productText = resources->productInfoContent();
    m_bDescriptionDamaged
        = noteDamaged(!productText.isEmpty() && product->parseProductInfoContent(productText),
            resources->productInfoFile());
    const QString extendText = resources->productExtendInfoContent();
    noteDamaged(!extendText.isEmpty() && product->parseProductExtendInfoContent(extendText),
        resources->productExtendInfoFile());
    const QString affiliateText = resources->affiliateInfoContent();
    noteDamaged(!affiliateText.isEmpty() && product->parseAffiliateInfoContent(affiliateText),
        resources->affiliateInfoFile());
    if (!m_strCustomBrand.isEmpty())
        product->setCustomBrandName(m_strCustomBrand);
    resources->filterUnallowedSkins();
    resources->filterUnallowedLanguages();

    // The settings store is named after the company and the product, so it
    // comes after the product description.
    UxSettings* settings = UxSettings::instance();
    for (int j = 1; j < argc; ++j) {
        // The value after "-l" is looked at again as an argument of its own,
        // so "-l -l fr" ends with "fr".
        if (argv[j] && qstrcmp(argv[j], "-l") == 0 && j + 1 < argc && argv[j + 1])
            settings->setCurrentLanguage(QString::fromLocal8Bit(argv[j + 1]));
    }

    m_pNAM = new QNetworkAccessManager();
    if (product->isSupportAutoUpdate()) {
        m_pUpdater = new UxApplicationUpdate();
        m_pUpdater->setNetworkAccessManager(m_pNAM);
    }
    if (product->isOEM()) {
        m_pAppAvailable = new UxAppAvailableCheck();
        m_pAppAvailable->setNetworkAccessManager(m_pNAM);
    }

    m_bWin8 = UxPlatformSystem::isWindows8OrLater();
    m_bComInitialized = UxPlatformSystem::enterComponentRuntime();
}

void Framework::startService(bool bCheckUpdateNow)
{
    // This single request ignores the user's automatic update setting, which governs only the
    // timed checks below. The reason text is dropped.
    if (bCheckUpdateNow && m_pUpdater) {
        QString strReason;
        m_pUpdater->sendCheckUpdateRequest(strReason);
    }
    if (m_pUpdater && UxSettings::instance()->appAutoUpdateEnabled())
        m_pUpdater->startTimingChecking();
    if (m_pAppAvailable && UxProductInfo::instance()->isOEM())
        m_pAppAvailable->startChecking();
}

bool Framework::forceUpdatedCheck(bool (*callback)())
{
    UxSettings* settings = UxSettings::instance();
    if (!settings->isRealForceAppUpdate())
        return true;
    // A callback takes the place of both the message and the download page. Its own result is
    // ignored: the answer is false either way.
    if (callback) {
        callback();
        return false;
    }
    // No skin is applied this early: a plain message box.
    QMessageBox::warning(nullptr, QCoreApplication::translate("Framework_String", "Update"),
        QCoreApplication::translate(
            "Framework_String", "You have to update this program for the regular usage."),
        QMessageBox::Ok, QMessageBox::NoButton);
    // The address comes from a web reply: a local file or a program must not
    // be opened on its word.
    const QUrl download(settings->appDownloadUrl().trimmed());
    // An address that fails the test opens nothing, but the product must still end.
    if (UxWebCheck::isOpenableWebAddress(download))
        QDesktopServices::openUrl(download);
    return false;
}

void Framework::uninit()
{
    delete m_pAppAvailable;
    m_pAppAvailable = nullptr;
    delete m_pUpdater;
    m_pUpdater = nullptr;
    delete m_pNAM;
    m_pNAM = nullptr;

    UxSettings::release();
    UxProductInfo::release();
    UxResourceMgr::release();

    if (m_bComInitialized) {
        UxPlatformSystem::leaveComponentRuntime();
        m_bComInitialized = false;
    }
    m_bInitialized = false;
    m_listDamagedFiles.clear();
    m_bDescriptionDamaged = false;
}

int Framework::mode() { return m_nMode; }

void Framework::disableUIEffect()
{
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
}

QNetworkAccessManager* Framework::networkAccessManager() { return m_pNAM; }

UxApplicationUpdate* Framework::applicationUpdate() { return m_pUpdater; }

UxAppAvailableCheck* Framework::appAvailableCheck() { return m_pAppAvailable; }

UxMainWindow* Framework::uxMainWindow() { return m_pMainWnd; }

// The window is only borrowed: uninit() does not delete it.
void Framework::setUxMainWindow(UxMainWindow* pWindow) { m_pMainWnd = pWindow; }

void Framework::startAppAvailableCheck()
{
    if (m_pAppAvailable)
        m_pAppAvailable->startChecking();
}

void Framework::startAppUpdateCheck()
{
    // Unlike startService(), this does not ask whether the user has automatic updates enabled.
    if (m_pUpdater)
        m_pUpdater->startTimingChecking();
}

void Framework::stopAppUpdateCheck()
{
    if (m_pUpdater)
        m_pUpdater->stopTimingChecking();
}

bool Framework::isAboutIcnShow() { return m_bShown; }

void Framework::setAboutIcnShow(bool bShow) { m_bShown = bShow; }

QStringList Framework::damagedProductFiles() { return m_listDamagedFiles; }

bool Framework::isProductDescriptionDamaged() { return m_bDescriptionDamaged; }

bool Framework::setCustomBrandBeforeInit(const QString& strBrand)
{
    // An empty name is refused and leaves a brand set earlier in place.
    if (strBrand.isEmpty())
        return false;
    // Only stored here; init() hands it to the product description, so the last call before init()
    // wins.
    m_strCustomBrand = strBrand;
    return true;
}
