#include "uxresourcemgr.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QStandardPaths>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxresourcepackage.h"
#include "uxfileutils.h"
#include "uxosversion.h"
#include "uxplatformpaths.h"
#include "uxproductinfo.h"
#include "uxscreendpi.h"

UxResourceMgr* UxResourceMgr::m_pInstance = nullptr;
// The skin state is static, so it is not tied to the life of one manager, unlike the current
// language, which is a member.
QString UxResourceMgr::m_strCurrentSkin;
QString UxResourceMgr::m_strSkinRCRoot;
bool UxResourceMgr::m_bDPIScaleInited = false;
double UxResourceMgr::m_dDPIScale = 1.0;

namespace {
const QString kProductRcRoot = QStringLiteral(":/product");

// Product packages already registered by this process. A package stays
// registered for the life of the process, so a resource manager made again
// (after release()) must not register it a second time.
QStringList& registeredProductPackages()
{
    static QStringList s_packages;
    return s_packages;
}

QString ensureFolder(const QString& strPath)
{
    // An empty path is passed on as it is, with no folder made. The path is returned even if
    // creating the folder fails.
    if (!strPath.isEmpty() && !QDir(strPath).exists())
        QDir().mkpath(strPath);
    return strPath;
}
} // namespace

UxResourceMgr* UxResourceMgr::instance()
{
    if (!m_pInstance)
        m_pInstance = new UxResourceMgr(nullptr);
    return m_pInstance;
}

void UxResourceMgr::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

UxResourceMgr::UxResourceMgr(QObject* parent)
    : QObject(parent)
{
    const QString strPackage = productDir() + QStringLiteral("/product.data");
    if (QFile::exists(strPackage)) {
        // A damaged package is never handed to Qt's reader, which would read
        // past its bytes; the product files then count as damaged.
        QStringList& registered = registeredProductPackages();
        if (!registered.contains(strPackage)
            && UxResourcePackage::registerChecked(strPackage, kProductRcRoot))
            registered.append(strPackage);
        m_bProductPackageUnread = !registered.contains(strPackage);
        // The package root holds even when the package could not be read:
        // its files are then simply not found and the readers fall back.
        m_strProductResourceRoot = kProductRcRoot;
    } else {
        m_strProductResourceRoot = productDir();
    }
    discoverSkins();
    discoverLanguages();
}

// The translators and the language package go with the manager, so a later
// manager starts from no language at all.
UxResourceMgr::~UxResourceMgr() { unloadLanguage(); }

QString UxResourceMgr::productDir() const { return UxApplicationDir::path() + QStringLiteral("/product"); }

QString UxResourceMgr::skinDir() const { return UxApplicationDir::path() + QStringLiteral("/skin"); }

QString UxResourceMgr::languageDir() const { return UxApplicationDir::path() + QStringLiteral("/language"); }

QString UxResourceMgr::productResourceRoot() const { return m_strProductResourceRoot; }

QString UxResourceMgr::productDataDir() const
{
    // Qt derives this folder from the application's name, so that name must be set before the
    // first call.
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString UxResourceMgr::productTempDir() const
{
    // Both modes name the same per-user folder; mode 1 asks the file utilities.
    const QString strTemp
        = Framework::mode() == 1 ? UxFileUtils::getTempDirectory() : UxPlatformPaths::userTempRoot();
    return ensureFolder(strTemp);
}

QString UxResourceMgr::testOutputDir() const
{
    const QString strRoot = UxPlatformPaths::diagnosticRoot();
    const QString strDir = strRoot + QLatin1Char('/') + UxProductInfo::instance()->productNativeName();
    // mkpath() creates missing parents as well, so the root is checked first; without that test
    // the diagnostic folder would appear on its own. For a root R and a product "Player" the path
    // is R/Player.
    if (QDir(strRoot).exists())
        QDir().mkpath(strDir);
    return strDir;
}

// Taken from the product folder even when a package is in use, while the icons follow the resource
// root.
QString UxResourceMgr::profileFilePath() const { return productDir() + QStringLiteral("/profile.data"); }

QString UxResourceMgr::profileIconsPath() const
{
    return m_strProductResourceRoot + QStringLiteral("/profile/icons");
}

QString UxResourceMgr::profileUserGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/user_profile.data");
}

QString UxResourceMgr::profileRecentUsedGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/recent_profile.data");
}

QString UxResourceMgr::convertOutputLogPath() const { return productDataDir() + QStringLiteral("/log.txt"); }

QString UxResourceMgr::skinPicturePath(const QString& fileName) const
{
    const QString strSkin = m_strCurrentSkin;
    if (strSkin.isEmpty())
        return QString();
    const QString strSkinDir = skinDir();
    // For skin "dark" and "about.png" this is the skin's resource root plus
    // "/Framework/about.png". It counts only while "dark.rcc" lies in the skin folder; otherwise
    // the loose file "dark/Framework/about.png" there is tried.
    const QString strPackaged = m_strSkinRCRoot + QStringLiteral("/Framework/") + fileName;
    if (QFile::exists(strSkinDir + QLatin1Char('/') + strSkin + QStringLiteral(".rcc"))
        && QFile::exists(strPackaged))
        return strPackaged;
    const QString strLoose
        = strSkinDir + QLatin1Char('/') + strSkin + QStringLiteral("/Framework/") + fileName;
    if (QDir(strSkinDir).exists(strSkin) && QFile::exists(strLoose))
        return strLoose;
    // Empty tells the caller to go on to its own fallback.
    return QString();
}

QString UxResourceMgr::previewAudioPicturePath() const
{
    return m_strProductResourceRoot + QStringLiteral("/audiopreview.png");
}

QString UxResourceMgr::previewInitPictruePath() const
{
    const QString strSkinned = skinPicturePath(QStringLiteral("initpreview.png"));
    if (!strSkinned.isEmpty())
        return strSkinned;
    return m_strProductResourceRoot + QStringLiteral("/initpreview.png");
}

QString UxResourceMgr::aboutImagePath() const
{
    const QString strSkinned = skinPicturePath(QStringLiteral("about.png"));
    if (!strSkinned.isEmpty())
        return strSkinned;
    // With language "de" this is "about_de.png". A skin's picture has already won by now, so the
    // order is skin, language, plain.
    const QString strLocalized
        = m_strProductResourceRoot + QStringLiteral("/about_") + currentLanguage() + QStringLiteral(".png");
    if (QFile::exists(strLocalized))
        return strLocalized;
    return m_strProductResourceRoot + QStringLiteral("/about.png");
}

QString UxResourceMgr::applicationIconPath()
{
    const QString strPng = UxApplicationDir::path() + QStringLiteral("/app.png");
    if (QFile::exists(strPng))
        return strPng;
    return UxApplicationDir::path() + QStringLiteral("/app.ico");
}

QString UxResourceMgr::applicationLargeIconPath()
{
    // Unlike applicationIconPath(), this goes through instance() and so creates the manager, with
    // its skin and language discovery, if none exists yet.
    const QString strSkinned = instance()->skinPicturePath(QStringLiteral("appLarge.png"));
    if (!strSkinned.isEmpty())
        return strSkinned;
    return UxApplicationDir::path() + QStringLiteral("/appLarge.png");
}

QString UxResourceMgr::splashScreenImagePath(const QString& strLanguage)
{
    // The language is passed in and no manager is needed, so this can be called before instance().
    const QString strLocalized
        = UxApplicationDir::path() + QStringLiteral("/splashscreen_") + strLanguage + QStringLiteral(".png");
    if (QFile::exists(strLocalized))
        return strLocalized;
    return UxApplicationDir::path() + QStringLiteral("/splashscreen.png");
}

double UxResourceMgr::getZoomDPI()
{
    if (!m_bDPIScaleInited) {
        const int dpi = UxScreenDpi::logicalDpi();
        // Without a screen there is nothing to measure yet; answer the
        // unscaled factor and measure once a screen exists.
        if (dpi <= 0)
            return 1.0;
        // At 144 dots the factor is 144 / 96 = 1.5; the cast to double keeps integer division from
        // making it 1. The value is then kept, so a later change of the screen's resolution does
        // not alter it.
        m_dDPIScale = dpi / double(stdDPI);
        m_bDPIScaleInited = true;
    }
    return m_dDPIScale;
}

QString UxResourceMgr::currentLanguage() const { return m_strCurrentLanguage; }

QString UxResourceMgr::platform() const { return QStringLiteral("win"); }

QString UxResourceMgr::systemVersion() const { return UxOsVersion::systemVersion(); }

QString UxResourceMgr::versionString() const { return UxOsVersion::versionString(); }
