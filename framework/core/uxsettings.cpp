/*
 * Keeps the program's choices in QSettings and answers a default where nothing usable is stored.
 * Values are not cached in the object: getters read the store on each call and setters write
 * straight to it. The constructor names the store, so instance() has to run before the first read
 * or write. Folder getters share appSpecialPathDir(), which also creates the folder; stored skin
 * and language names count only while UxResourceMgr still lists them.
 */
#include "uxsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"

UxSettings* UxSettings::m_pInstance = nullptr;

namespace {
// The part before the slash is the QSettings group. Renaming a key leaves the value saved under
// the old name unread, and the default silently returns.
const QString kOutputRoot = QStringLiteral("Output/Root");
const QString kOutputVideo = QStringLiteral("Output/Video");
const QString kOutputAudio = QStringLiteral("Output/Audio");
const QString kOutputPicture = QStringLiteral("Output/Picture");
const QString kOutputDocument = QStringLiteral("Output/Document");
const QString kOutputFlash = QStringLiteral("Output/Flash");
const QString kOutputTemp = QStringLiteral("Output/Temp");
const QString kSnapshotPath = QStringLiteral("Snapshot/Path");
const QString kSnapshotFormat = QStringLiteral("Snapshot/Format");
const QString kSkin = QStringLiteral("Skin");
const QString kLanguage = QStringLiteral("Language");
const QString kUpdateAutoEnabled = QStringLiteral("Update/AutoEnabled");
const QString kUpdateCheckInterval = QStringLiteral("Update/CheckInterval");
const QString kUpdateLastCheck = QStringLiteral("Update/LastCheck");
const QString kUpdateSelfIncluded = QStringLiteral("Update/SelfIncluded");
const QString kUpdateForceMinVersion = QStringLiteral("Update/ForceMinVersion");
const QString kUpdateExcludeVersion = QStringLiteral("Update/ExcludeVersion");
const QString kUpdateDownloadUrl = QStringLiteral("Update/DownloadUrl");
// The group and the last key are spelled so in stores written by earlier
// releases; they must stay as they are.
const QString kAvailableInterval = QStringLiteral("AppAvailabe/Interval");
const QString kAvailableLastCheck = QStringLiteral("AppAvailabe/LastCheck");
const QString kAvailableCode = QStringLiteral("AppAvailabe/Code");
const QString kAvailableConnected = QStringLiteral("AppAvailabe/Connectted");

// A stored value, or an invalid variant when the key is absent.
QVariant storedValue(const QString& key)
{
    // Built without arguments, QSettings uses the application's organisation and application names
    // as they stand at this moment. Before the UxSettings constructor has set them, this would
    // address a different store.
    const QSettings settings;
    return settings.value(key);
}

// QSettings objects on the same store within one process share their changes, so a read right
// after this call already sees the new value.
void storeValue(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
}

QString documentsDir() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The stored name when it is still installed, else the caller's default.
template <typename IsInstalled>
QString installedOrDefault(const QString& key, const QString& defaultName, IsInstalled isInstalled)
{
    const QVariant value = storedValue(key);
    // An absent key skips the installed check altogether; the default is handed back unchecked,
    // here and below.
    if (!value.isValid())
        return defaultName;
    // Spaces around the name are dropped before the comparison, so " silver " still finds silver.
    const QString name = value.toString().trimmed();
    return isInstalled(name) ? name : defaultName;
}
} // namespace

// The first call builds the object and thereby names the store, so the product description must
// have been parsed by then.
UxSettings* UxSettings::instance()
{
    if (!m_pInstance)
        m_pInstance = new UxSettings(nullptr);
    return m_pInstance;
}

// Pointers handed out earlier are dead after this. Resetting the member lets a later instance()
// build a new object, and a release without an instance does nothing.
void UxSettings::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

UxSettings::UxSettings(QObject* parent)
    : QObject(parent)
{
    // The store is named after the company and the product, so this must
    // follow the parsing of the product description.
    UxProductInfo* product = UxProductInfo::instance();
    // Both names are process-wide: they also decide the store of any other QSettings built without
    // arguments. If either changes between releases, values saved under the old name are no longer
    // found.
    QCoreApplication::setOrganizationName(product->companyFullName());
    QCoreApplication::setApplicationName(product->productNativeName());
}

// Takes the stored folder, or the default when the key is absent or holds an empty text. Although
// const, it touches the disk: a missing folder is created with its parents. When both texts are
// empty, the answer is empty and nothing is created.
QString UxSettings::appSpecialPathDir(const QString& key, const QString& defaultDir) const
{
    const QVariant value = storedValue(key);
    QString dir = value.isValid() ? value.toString() : QString();
    if (dir.isEmpty())
        dir = defaultDir;
    // A folder that cannot be made is still answered: callers report the
    // failure when they write into it.
    if (!dir.isEmpty() && !QDir(dir).exists())
        QDir().mkpath(dir);
    return dir;
}

void UxSettings::setAppSpecialPathDir(const QString& key, const QString& dir)
{
    // The empty default makes an absent key compare as an empty text, so setting an empty folder
    // on an absent key writes nothing. Over a stored D:/A, an empty text is written and brings the
    // default back at the next read. The comparison is by exact text: D:/A/ counts as a change.
    // The new folder is created when its getter is next called, not here.
    if (appSpecialPathDir(key, QString()) != dir)
        storeValue(key, dir);
}

QByteArray UxSettings::appSpecialPathDirData(const QString&) const { return QByteArray(); }

QString UxSettings::defaultOutputRootDir() const
{
    return documentsDir() + QLatin1Char('/') + UxProductInfo::instance()->companyFullName();
}

QString UxSettings::defaultSnapshotDir() const
{
    // Built on the default root, not on the chosen one. With the output root set to D:/Out, videos
    // default to D:/Out/Video, while snapshots stay under the documents folder.
    return defaultOutputRootDir() + QStringLiteral("/Snapshot");
}

QString UxSettings::outputRootDir() const { return appSpecialPathDir(kOutputRoot, defaultOutputRootDir()); }

QString UxSettings::outputVideoDir() const
{
    // The default is worked out before the call, so outputRootDir() runs, and creates the root
    // folder, even when a video folder of its own is stored. The audio, picture, document and
    // flash getters work the same way.
    return appSpecialPathDir(kOutputVideo, outputRootDir() + QStringLiteral("/Video"));
}

QString UxSettings::outputAudioDir() const
{
    return appSpecialPathDir(kOutputAudio, outputRootDir() + QStringLiteral("/Audio"));
}

QString UxSettings::outputPictureDir() const
{
    return appSpecialPathDir(kOutputPicture, outputRootDir() + QStringLiteral("/Picture"));
}

QString UxSettings::outputDocumentDir() const
{
    return appSpecialPathDir(kOutputDocument, outputRootDir() + QStringLiteral("/Document"));
}

QString UxSettings::outputFlashDir() const
{
    return appSpecialPathDir(kOutputFlash, outputRootDir() + QStringLiteral("/Flash"));
}

QString UxSettings::outputTempDir() const
{
    const UxProductInfo* product = UxProductInfo::instance();
    // Temporary files do not follow the output root: their default lies under the resource
    // manager's temp folder, split by company and product so that products do not share one.
    const QString defaultDir = UxResourceMgr::instance()->productTempDir() + QLatin1Char('/')
        + product->companyTitle() + QLatin1Char('/') + product->productNativeName();
    return appSpecialPathDir(kOutputTemp, defaultDir);
}

QString UxSettings::snapshotDir() const { return appSpecialPathDir(kSnapshotPath, defaultSnapshotDir()); }

// Moves no files. Media folders without a stored path follow the new root from the next read on;
// those with one stay where they are.
void UxSettings::setOutputRootDir(const QString& dir) { setAppSpecialPathDir(kOutputRoot, dir); }
void UxSettings::setOutputVideoDir(const QString& dir) { setAppSpecialPathDir(kOutputVideo, dir); }
void UxSettings::setOutputAudioDir(const QString& dir) { setAppSpecialPathDir(kOutputAudio, dir); }
void UxSettings::setOutputPictureDir(const QString& dir) { setAppSpecialPathDir(kOutputPicture, dir); }
void UxSettings::setOutputDocumentDir(const QString& dir) { setAppSpecialPathDir(kOutputDocument, dir); }
void UxSettings::setOutputFlashDir(const QString& dir) { setAppSpecialPathDir(kOutputFlash, dir); }
void UxSettings::setOutputTempDir(const QString& dir) { setAppSpecialPathDir(kOutputTemp, dir); }
void UxSettings::setSnapshotDir(const QString& dir) { setAppSpecialPathDir(kSnapshotPath, dir); }

QByteArray UxSettings::outputRootDirData() const { return appSpecialPathDirData(kOutputRoot); }
QByteArray UxSettings::outputVideoDirData() const { return appSpecialPathDirData(kOutputVideo); }
QByteArray UxSettings::outputAudioDirData() const { return appSpecialPathDirData(kOutputAudio); }
QByteArray UxSettings::outputPictureDirData() const { return appSpecialPathDirData(kOutputPicture); }
QByteArray UxSettings::outputDocumentDirData() const { return appSpecialPathDirData(kOutputDocument); }
QByteArray UxSettings::outputFlashDirData() const { return appSpecialPathDirData(kOutputFlash); }
QByteArray UxSettings::outputTempDirData() const { return appSpecialPathDirData(kOutputTemp); }
QByteArray UxSettings::snapshotDirData() const { return appSpecialPathDirData(kSnapshotPath); }

QString UxSettings::snapshotFormat() const
{
    // The default stands in only for an absent key; a format stored as an empty text is answered
    // as empty.
    return applicationParam(kSnapshotFormat, QStringLiteral("JPEG")).toString();
}

void UxSettings::setSnapshotFormat(const QString& format) { storeValue(kSnapshotFormat, format); }

QString UxSettings::currentSkin(const QString& defaultSkin) const
{
    // The check is made at each read, so a stored skin that has since been removed or filtered out
    // gives the default, while the stored name stays and counts again if the skin returns. The
    // skin list must therefore be discovered before this is called.
    return installedOrDefault(kSkin, defaultSkin,
        [](const QString& name) { return UxResourceMgr::instance()->isSkinInstalled(name); });
}

// Only records the choice; UxResourceMgr::setCurrentSkin() applies it. The name is not checked
// here but when it is read back.
void UxSettings::setCurrentSkin(const QString& skin) { storeValue(kSkin, skin); }

QString UxSettings::currentLanguage(const QString& defaultLanguage) const
{
    // The installed check is case-sensitive: a stored DE does not match an installed de and gives
    // the default.
    return installedOrDefault(kLanguage, defaultLanguage,
        [](const QString& code) { return UxResourceMgr::instance()->isLanguageInstalled(code); });
}

// Only records the code. Translators change through UxResourceMgr::setCurrentLanguage().
void UxSettings::setCurrentLanguage(const QString& language) { storeValue(kLanguage, language); }

// On until the user decides otherwise. A stored false is a valid value, so it is not replaced by
// the default.
bool UxSettings::appAutoUpdateEnabled() const { return applicationParam(kUpdateAutoEnabled, true).toBool(); }

void UxSettings::setAppAutoUpdateEnabled(bool enabled)
{
    // Stored before the check is started or stopped, so code that reads the setting during that
    // call finds the new value.
    storeValue(kUpdateAutoEnabled, enabled);
    // Both do nothing when the product has no update check.
    if (enabled)
        Framework::startAppUpdateCheck();
    else
        Framework::stopAppUpdateCheck();
}

// Seven days apply only while the key is absent. A stored text that is not a number converts to 0,
// not to 7, and no range is enforced on reading or writing.
int UxSettings::appUpdateCheckInterval() const { return applicationParam(kUpdateCheckInterval, 7).toInt(); }

void UxSettings::setAppUpdateCheckInterval(int days) { storeValue(kUpdateCheckInterval, days); }

unsigned int UxSettings::appUpdateLastCheckTime() const
{
    // Zero means that no check has been recorded; taken as seconds since the epoch, it makes the
    // last check look long past.
    return applicationParam(kUpdateLastCheck, 0u).toUInt();
}

void UxSettings::setAppUpdateLastCheckTime(unsigned int secondsSinceEpoch)
{
    storeValue(kUpdateLastCheck, secondsSinceEpoch);
}

bool UxSettings::isSelfVersionIncluded() const
{
    return applicationParam(kUpdateSelfIncluded, false).toBool();
}

void UxSettings::setSelfVersionIncluded(bool included) { storeValue(kUpdateSelfIncluded, included); }

QString UxSettings::appForceMinVersion() const
{
    // An empty answer means that no minimum was stored, or that it was cleared by storing an empty
    // text; callers cannot tell the two apart.
    return applicationParam(kUpdateForceMinVersion, QString()).toString();
}

void UxSettings::setAppForceMinVersion(const QString& version)
{
    storeValue(kUpdateForceMinVersion, version);
}

QString UxSettings::appExcludeVersion() const
{
    return applicationParam(kUpdateExcludeVersion, QString()).toString();
}

void UxSettings::setExcludeVersion(const QString& versions) { storeValue(kUpdateExcludeVersion, versions); }

QString UxSettings::appDownloadUrl() const
{
    return applicationParam(kUpdateDownloadUrl, QString()).toString();
}

void UxSettings::setAppDownloadUrl(const QString& url) { storeValue(kUpdateDownloadUrl, url); }

// This check has its own interval and last-check time, apart from the update check above, and
// defaults to one day instead of seven.
int UxSettings::appAvailableCheckInterval() const { return applicationParam(kAvailableInterval, 1).toInt(); }

void UxSettings::setAppAvailabeInterval(int days) { storeValue(kAvailableInterval, days); }

unsigned int UxSettings::appAvailableLastCheckTime() const
{
    return applicationParam(kAvailableLastCheck, 0u).toUInt();
}

void UxSettings::setAppAvailableLastCheckTime(unsigned int secondsSinceEpoch)
{
    storeValue(kAvailableLastCheck, secondsSinceEpoch);
}

// Zero is answered both for an absent key and for a stored zero.
int UxSettings::appVailabeCode() const { return applicationParam(kAvailableCode, 0).toInt(); }

void UxSettings::setAppAvailabeCode(int code) { storeValue(kAvailableCode, code); }

// False until a connection has been recorded. The value outlives the run, so it speaks of the past
// and not of the present connection.
bool UxSettings::hasConnectedServer() const { return applicationParam(kAvailableConnected, false).toBool(); }

void UxSettings::setConnectServerOK(bool connected) { storeValue(kAvailableConnected, connected); }

// The arguments go in as defaults and come out as the stored profile: a key that is absent leaves
// its argument untouched. Called with nWidth 1280 and nHeight 1024 when only a height of 720 is
// stored, it gives 1280 and 720. The caller must set every argument beforehand, since there is no
// sign of which ones were found.
void UxSettings::registerProfile(int& nGroupID, int& nProfileID, QString& strVideoCodec, int& nWidth,
    int& nHeight, int& nFrameRate, int& nVideoBitRate, int& nDisplayRatioWidth, int& nDisplayRatioHeight,
    QString& strAudioCodec, int& nSampleRate, int& nAudioBitRate, int& nChannel) const
{
    const QSettings settings;
    const auto readInt = [&settings](const char* key, int& out) {
        const QVariant value = settings.value(QLatin1String(key));
        // A stored text that is not a number still overwrites the argument, with 0.
        if (value.isValid())
            out = value.toInt();
    };
    const auto readText = [&settings](const char* key, QString& out) {
        const QVariant value = settings.value(QLatin1String(key));
        // A codec stored as an empty text counts as present and replaces the caller's default.
        if (value.isValid())
            out = value.toString();
    };
    // These key names are written out again in setRegisterProfile(); a change on one side alone
    // makes the value fall back to the caller's default without any error.
    readInt("Profile/nGroupID", nGroupID);
    readInt("Profile/nProfileID", nProfileID);
    readText("Profile/strVideoCodec", strVideoCodec);
    readInt("Profile/nWidth", nWidth);
    readInt("Profile/nHeight", nHeight);
    readInt("Profile/nFrameRate", nFrameRate);
    readInt("Profile/nVideoBitRate", nVideoBitRate);
    readInt("Profile/nDisplayRatioWidth", nDisplayRatioWidth);
    readInt("Profile/nDisplayRatioHeight", nDisplayRatioHeight);
    readText("Profile/strAudioCodec", strAudioCodec);
    readInt("Profile/nSampleRate", nSampleRate);
    readInt("Profile/nAudioBitRate", nAudioBitRate);
    readInt("Profile/nChannel", nChannel);
}

// Writes the whole profile, so a later registerProfile() replaces every argument. Values are
// stored unchecked, and neighbouring parameters share the type int, so the compiler will not
// notice two that are swapped in a call.
void UxSettings::setRegisterProfile(int nGroupID, int nProfileID, const QString& strVideoCodec, int nWidth,
    int nHeight, int nFrameRate, int nVideoBitRate, int nDisplayRatioWidth, int nDisplayRatioHeight,
    const QString& strAudioCodec, int nSampleRate, int nAudioBitRate, int nChannel)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Profile/nGroupID"), nGroupID);
    settings.setValue(QStringLiteral("Profile/nProfileID"), nProfileID);
    settings.setValue(QStringLiteral("Profile/strVideoCodec"), strVideoCodec);
    settings.setValue(QStringLiteral("Profile/nWidth"), nWidth);
    settings.setValue(QStringLiteral("Profile/nHeight"), nHeight);
    settings.setValue(QStringLiteral("Profile/nFrameRate"), nFrameRate);
    settings.setValue(QStringLiteral("Profile/nVideoBitRate"), nVideoBitRate);
    settings.setValue(QStringLiteral("Profile/nDisplayRatioWidth"), nDisplayRatioWidth);
    settings.setValue(QStringLiteral("Profile/nDisplayRatioHeight"), nDisplayRatioHeight);
    settings.setValue(QStringLiteral("Profile/strAudioCodec"), strAudioCodec);
    settings.setValue(QStringLiteral("Profile/nSampleRate"), nSampleRate);
    settings.setValue(QStringLiteral("Profile/nAudioBitRate"), nAudioBitRate);
    settings.setValue(QStringLiteral("Profile/nChannel"), nChannel);
}

// The presets are looked for in the application folder itself, not in a subfolder.
QString UxSettings::kxpresetDir() const { return UxApplicationDir::path(); }

QString UxSettings::kxEnginePath() const
{
    // Only joins the path; whether the library is there is for the caller to find out.
    return UxApplicationDir::path() + QStringLiteral("/KxEngine.dll");
}

QVariant UxSettings::applicationParam(const QString& key, const QVariant& defaultValue) const
{
    const QVariant value = storedValue(key);
    // Validity decides, not content: false, 0 and an empty text are valid and win over the
    // default. A stored false with a default of true answers false.
    return value.isValid() ? value : defaultValue;
}

// Shares its keys with the typed setters but does none of their extra work: writing
// Update/AutoEnabled here neither starts nor stops the update check.
void UxSettings::setApplicationParam(const QString& key, const QVariant& value) { storeValue(key, value); }
