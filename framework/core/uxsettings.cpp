/*
 * Keeps the program's settings in a QSettings store and goes on answering for them when that store
 * cannot be read or written. Getters go through storedValue(), which looks in the open batch, then
 * in the values held for this run, then in the store; setters go through storeValue() to the batch
 * or to writeValues(). The constructor names the store and checkStore() sets the state that both
 * paths obey. The product description must be parsed before the first instance() call.
 * UxSettingsBatch groups several changes into one write.
 */
#include "uxsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettingsfile.h"

// Null until instance() is first called and again after release(). UxSettingsBatch reads it
// directly, so opening a batch never creates the settings.
UxSettings* UxSettings::m_pInstance = nullptr;

namespace {
// The text before the slash is the group in the store. Changing a key here makes values already
// stored under the old one unreachable, and the getters fall back to their defaults.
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

QString documentsDir() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// The stored name when it is still installed, else the caller's default.
template <typename IsInstalled>
QString installedOrDefault(const QVariant& value, const QString& defaultName, IsInstalled isInstalled)
{
    if (!value.isValid())
        return defaultName;
    const QString name = value.toString().trimmed();
    // The check runs at each read and the store is not touched, so a name that is missing now
    // counts again once it is installed.
    return isInstalled(name) ? name : defaultName;
}

// Whether the store already holds the value as it would be written; a byte
// array or a text must match exactly, numbers and flags by their text.
bool isStoredAs(const QVariant& stored, const QVariant& value)
{
    if (!stored.isValid() || !value.isValid())
        return false;
    const int type = value.userType();
    // The type must match too, so replacing a text by a byte array with the same characters counts
    // as a change.
    if (type == QMetaType::QByteArray || type == QMetaType::QString)
        return stored.userType() == type && stored == value;
    // An ini file gives numbers and flags back as text: a stored "7" equals the int 7, and "true"
    // equals the flag true. Comparing types here would rewrite unchanged values each time.
    if (type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::UInt
        || type == QMetaType::LongLong || type == QMetaType::ULongLong)
        return stored.toString() == value.toString();
    return stored == value;
}

// Whether a file can be made in the store's place with these bytes: the
// store is written as a new file beside the old one that then replaces it.
bool canReplace(const QString& strPath, const QByteArray& data)
{
    // On a first run the folder may not exist yet, and the probe could not be opened without it.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QSaveFile probe(strPath);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    // Room for what the file holds now and for what a run may add to it.
    const QByteArray room = data + QByteArray(4096, ' ');
    // write() may only fill a buffer, so a full disk can show up first in flush(). For a store of
    // 10000 bytes the probe writes 14096.
    const bool bWritten = probe.write(room) == room.size() && probe.flush();
    // The probe is never committed, so the existing store keeps its content.
    probe.cancelWriting();
    return bWritten;
}
} // namespace

UxSettings* UxSettings::instance()
{
    if (!m_pInstance)
        m_pInstance = new UxSettings(nullptr);
    return m_pInstance;
}

void UxSettings::release()
{
    // The pointer is still set while the destructor runs, which may write an open batch. It is
    // cleared afterwards, so batch objects that outlive the settings find it changed.
    delete m_pInstance;
    m_pInstance = nullptr;
}

UxSettings::UxSettings(QObject* parent)
    : QObject(parent)
{
    // The store is named after the company and the product, so this must
    // follow the parsing of the product description.
    UxProductInfo* product = UxProductInfo::instance();
    // A QSettings built without arguments takes its location from these two names. They must be
    // set before checkStore() asks for the file name, and later reads and writes in this class
    // depend on them as well.
    QCoreApplication::setOrganizationName(product->companyFullName());
    QCoreApplication::setApplicationName(product->productNativeName());
    checkStore();
}

void UxSettings::checkStore()
{
    // Without the product description the store would be one of a nameless
    // company, and the user's own settings would seem lost; none is used.
    if (Framework::isProductDescriptionDamaged()) {
        // The file name stays empty in this state. writeValues() then keeps values for the run and
        // returns before markUnusable(), so no signal is sent.
        m_store = Store::Detached;
        return;
    }
    m_strStoreFile = QSettings().fileName();
    const QFileInfo info(m_strStoreFile);
    QByteArray data;
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice
    // that something stands in the store's place.
    if (info.exists() || info.isSymLink()) {
        QFile file(m_strStoreFile);
        if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
            // A dangling link reads as no store; its writing decides below.
            if (info.exists()) {
                m_store = Store::Unreadable;
                m_bReported = true;
                return;
            }
        } else {
            data = file.readAll();
            file.close();
            // The order matters: dropDamagedValues() is given the path only after the bytes have
            // passed as ini text, and after the file has been closed. A refusal by either makes
            // the store Unreadable, and writeValues() then leaves the file alone.
            if (!UxSettingsFile::isIniText(data) || !UxSettingsFile::dropDamagedValues(m_strStoreFile)) {
                m_store = Store::Unreadable;
                m_bReported = true;
                return;
            }
        }
    }
    // Found now, the product asks isStoreUsable(); the signal is for later.
    if (!canReplace(m_strStoreFile, data)) {
        // Unlike Unreadable, this state still lets storedValue() read the file, and writeValues()
        // keeps trying to write, so the store can become Usable again.
        m_store = Store::Unwritable;
        m_bReported = true;
    }
}

// Records a failed write and announces it at most once in the life of the object, because
// m_bReported is never reset. If the store recovers and fails again, the state changes but no
// second signal follows. A state found at the start is kept, as only Usable is replaced.
void UxSettings::markUnusable(Store store)
{
    if (m_store == Store::Usable)
        m_store = store;
    if (m_bReported)
        return;
    // Set before the signal, so a slot that changes a setting and fails again does not set off
    // another signal.
    m_bReported = true;
    emit storeUnusable(m_strStoreFile);
}

// A stored value, or an invalid variant when the key is absent.
QVariant UxSettings::storedValue(const QString& key) const
{
    // Newest first: with "Blue" in the store, "Red" held after a failed write and "Green" in an
    // open batch, the answer is "Green". The lookup goes by key, so a pending invalid variant is
    // also an answer and hides older values; callers then see the key as absent.
    if (m_nBatchDepth > 0) {
        const auto pending = m_mapBatch.constFind(key);
        if (pending != m_mapBatch.constEnd())
            return pending.value();
    }
    const auto kept = m_mapRunValues.constFind(key);
    if (kept != m_mapRunValues.constEnd())
        return kept.value();
    if (m_store == Store::Unreadable || m_store == Store::Detached)
        return QVariant();
    const QSettings settings;
    return settings.value(key);
}

void UxSettings::storeValue(const QString& key, const QVariant& value)
{
    // Within a batch a later value for the same key replaces the earlier one, and nothing reaches
    // the store until the outermost endBatch().
    if (m_nBatchDepth > 0) {
        m_mapBatch.insert(key, value);
        return;
    }
    QVariantMap values;
    values.insert(key, value);
    writeValues(values);
}

// Merges the new values with those still held from failed writes, sets what differs, and syncs
// once. Success empties the held values; failure holds the whole merged set, so storedValue()
// keeps answering with it and the next write tries it again.
void UxSettings::writeValues(const QVariantMap& values)
{
    if (m_store == Store::Unreadable || m_store == Store::Detached) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            m_mapRunValues.insert(it.key(), it.value());
        return;
    }
    // What a full disk refused earlier goes along, so it is kept as soon as
    // there is room again.
    QVariantMap pending = m_mapRunValues;
    // Inserted after the held values, so a newer value wins over an older one with the same key.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        pending.insert(it.key(), it.value());
    // After a failed write Qt answers with the values it could not store, so
    // only a store that took every write so far is asked what it holds.
    const bool bTrusted = m_store == Store::Usable && m_mapRunValues.isEmpty();
    bool bChanged = false;
    {
        QSettings settings;
        for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
            if (bTrusted && isStoredAs(settings.value(it.key()), it.value()))
                continue;
            settings.setValue(it.key(), it.value());
            bChanged = true;
        }
        // Reached with nothing changed only when the store is trusted or there was nothing to
        // write, so no held value is lost by leaving here. Setting a value to what it already is
        // costs no file write.
        if (!bChanged)
            return;
        // setValue() does not report whether the value reached the file. The explicit sync() makes
        // status() tell the result now, while the values are still at hand to be kept.
        settings.sync();
        if (settings.status() == QSettings::NoError) {
            m_mapRunValues.clear();
            // A disk that was full has room again.
            if (m_store == Store::Unwritable)
                m_store = Store::Usable;
            return;
        }
    }
    // Must come before markUnusable(), whose signal may lead a slot to read settings: by then the
    // refused values are already found in memory.
    m_mapRunValues = pending;
    markUnusable(Store::Unwritable);
}

void UxSettings::beginBatch() { ++m_nBatchDepth; }

void UxSettings::endBatch()
{
    // A call without an open batch is ignored, so the depth never drops below zero. After two
    // beginBatch() calls the first end goes from 2 to 1 and returns; the second reaches 0 and
    // writes.
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0)
        return;
    // Copied and cleared before writing, because writeValues() may emit a signal. A slot that
    // stores something then finds the batch closed and empty, and its value is written directly.
    const QVariantMap values = m_mapBatch;
    m_mapBatch.clear();
    if (!values.isEmpty())
        writeValues(values);
}

QString UxSettings::storeFileName() const { return m_strStoreFile; }

// False also for a store that can be read but not written, so it does not mean that stored values
// are unavailable.
bool UxSettings::isStoreUsable() const { return m_store == Store::Usable; }

UxSettings::~UxSettings()
{
    // A batch still open when the settings go is written all the same.
    if (m_nBatchDepth > 0) {
        // Whatever the nesting, a depth of 1 lets the single endBatch() below reach zero and
        // write.
        m_nBatchDepth = 1;
        endBatch();
    }
}

UxSettingsBatch::UxSettingsBatch()
    : m_pSettings(UxSettings::m_pInstance)
{
    // Without settings the batch does nothing, at its end as well.
    if (m_pSettings)
        m_pSettings->beginBatch();
}

UxSettingsBatch::~UxSettingsBatch()
{
    // The settings may have been released meanwhile, at the end of a run.
    if (m_pSettings && m_pSettings == UxSettings::m_pInstance)
        m_pSettings->endBatch();
}

// Reading a folder setting also creates the folder when it is missing. An empty stored text counts
// like an absent key and gives the default; with an empty default too, the answer is empty and
// nothing is created.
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
    // The empty default makes an unset key compare as empty, so a folder equal to the computed
    // default is still stored, and from then on no longer follows changes of that default. Storing
    // an empty text brings the default back.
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
    // Built on the default root, not on outputRootDir(), so choosing another output root does not
    // move the snapshots.
    return defaultOutputRootDir() + QStringLiteral("/Snapshot");
}

QString UxSettings::outputRootDir() const { return appSpecialPathDir(kOutputRoot, defaultOutputRootDir()); }

QString UxSettings::outputVideoDir() const
{
    // The default follows the chosen root: with the root at D:/Out and no video folder stored,
    // this gives D:/Out/Video. outputRootDir() is evaluated first in either case, so the root
    // folder is created along the way. The audio, picture, document and flash folders work alike.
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
    // Temporary files have their own base, so the output root does not affect them.
    const QString defaultDir = UxResourceMgr::instance()->productTempDir() + QLatin1Char('/')
        + product->companyTitle() + QLatin1Char('/') + product->productNativeName();
    return appSpecialPathDir(kOutputTemp, defaultDir);
}

QString UxSettings::snapshotDir() const { return appSpecialPathDir(kSnapshotPath, defaultSnapshotDir()); }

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
    return applicationParam(kSnapshotFormat, QStringLiteral("JPEG")).toString();
}

void UxSettings::setSnapshotFormat(const QString& format) { storeValue(kSnapshotFormat, format); }

QString UxSettings::currentSkin(const QString& defaultSkin) const
{
    return installedOrDefault(storedValue(kSkin), defaultSkin,
        [](const QString& name) { return UxResourceMgr::instance()->isSkinInstalled(name); });
}

// Stored without asking whether the skin is installed; currentSkin() checks that when it reads.
void UxSettings::setCurrentSkin(const QString& skin) { storeValue(kSkin, skin); }

QString UxSettings::currentLanguage(const QString& defaultLanguage) const
{
    return installedOrDefault(storedValue(kLanguage), defaultLanguage,
        [](const QString& code) { return UxResourceMgr::instance()->isLanguageInstalled(code); });
}

void UxSettings::setCurrentLanguage(const QString& language) { storeValue(kLanguage, language); }

bool UxSettings::appAutoUpdateEnabled() const { return applicationParam(kUpdateAutoEnabled, true).toBool(); }

void UxSettings::setAppAutoUpdateEnabled(bool enabled)
{
    // Inside an open batch the value is only pending, while the check below starts or stops at
    // once.
    storeValue(kUpdateAutoEnabled, enabled);
    // Both do nothing when the product has no update check.
    if (enabled)
        Framework::startAppUpdateCheck();
    else
        Framework::stopAppUpdateCheck();
}

int UxSettings::appUpdateCheckInterval() const { return applicationParam(kUpdateCheckInterval, 7).toInt(); }

void UxSettings::setAppUpdateCheckInterval(int days) { storeValue(kUpdateCheckInterval, days); }

unsigned int UxSettings::appUpdateLastCheckTime() const
{
    // 0 stands for a check that has not been recorded yet.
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

int UxSettings::appAvailableCheckInterval() const { return applicationParam(kAvailableInterval, 1).toInt(); }

// Writes the key that appAvailableCheckInterval() reads, despite the different spelling of the two
// names.
void UxSettings::setAppAvailabeInterval(int days) { storeValue(kAvailableInterval, days); }

unsigned int UxSettings::appAvailableLastCheckTime() const
{
    return applicationParam(kAvailableLastCheck, 0u).toUInt();
}

void UxSettings::setAppAvailableLastCheckTime(unsigned int secondsSinceEpoch)
{
    storeValue(kAvailableLastCheck, secondsSinceEpoch);
}

int UxSettings::appVailabeCode() const { return applicationParam(kAvailableCode, 0).toInt(); }

void UxSettings::setAppAvailabeCode(int code) { storeValue(kAvailableCode, code); }

bool UxSettings::hasConnectedServer() const { return applicationParam(kAvailableConnected, false).toBool(); }

void UxSettings::setConnectServerOK(bool connected) { storeValue(kAvailableConnected, connected); }

// The parameters are both input and output: one whose key is absent keeps the caller's value, so
// callers must fill in defaults first. Each key is looked up on its own, and stored and default
// values can therefore mix.
void UxSettings::registerProfile(int& nGroupID, int& nProfileID, QString& strVideoCodec, int& nWidth,
    int& nHeight, int& nFrameRate, int& nVideoBitRate, int& nDisplayRatioWidth, int& nDisplayRatioHeight,
    QString& strAudioCodec, int& nSampleRate, int& nAudioBitRate, int& nChannel) const
{
    const auto readInt = [this](const char* key, int& out) {
        const QVariant value = storedValue(QLatin1String(key));
        if (value.isValid())
            out = value.toInt();
    };
    const auto readText = [this](const char* key, QString& out) {
        const QVariant value = storedValue(QLatin1String(key));
        if (value.isValid())
            out = value.toString();
    };
    // These key texts are repeated in setRegisterProfile(). A change in one place must be made in
    // the other, or the value is no longer found.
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

void UxSettings::setRegisterProfile(int nGroupID, int nProfileID, const QString& strVideoCodec, int nWidth,
    int nHeight, int nFrameRate, int nVideoBitRate, int nDisplayRatioWidth, int nDisplayRatioHeight,
    const QString& strAudioCodec, int nSampleRate, int nAudioBitRate, int nChannel)
{
    // Gathers the thirteen values, which are written together when this object is destroyed at the
    // end of the method; inside an outer batch they wait for that one to end.
    UxSettingsBatch batch;
    storeValue(QStringLiteral("Profile/nGroupID"), nGroupID);
    storeValue(QStringLiteral("Profile/nProfileID"), nProfileID);
    storeValue(QStringLiteral("Profile/strVideoCodec"), strVideoCodec);
    storeValue(QStringLiteral("Profile/nWidth"), nWidth);
    storeValue(QStringLiteral("Profile/nHeight"), nHeight);
    storeValue(QStringLiteral("Profile/nFrameRate"), nFrameRate);
    storeValue(QStringLiteral("Profile/nVideoBitRate"), nVideoBitRate);
    storeValue(QStringLiteral("Profile/nDisplayRatioWidth"), nDisplayRatioWidth);
    storeValue(QStringLiteral("Profile/nDisplayRatioHeight"), nDisplayRatioHeight);
    storeValue(QStringLiteral("Profile/strAudioCodec"), strAudioCodec);
    storeValue(QStringLiteral("Profile/nSampleRate"), nSampleRate);
    storeValue(QStringLiteral("Profile/nAudioBitRate"), nAudioBitRate);
    storeValue(QStringLiteral("Profile/nChannel"), nChannel);
}

// Taken from the application's folder, not from the store, so no setting can change it.
QString UxSettings::kxpresetDir() const { return UxApplicationDir::path(); }

QString UxSettings::kxEnginePath() const
{
    return UxApplicationDir::path() + QStringLiteral("/KxEngine.dll");
}

// The default replaces an absent key only. A stored value that does not convert is still passed
// on, so a getter calling toInt() on the text "abc" answers 0, not its default.
QVariant UxSettings::applicationParam(const QString& key, const QVariant& defaultValue) const
{
    const QVariant value = storedValue(key);
    return value.isValid() ? value : defaultValue;
}

// Shares its keys with the named settings: a value stored here under "Skin" is what currentSkin()
// reads.
void UxSettings::setApplicationParam(const QString& key, const QVariant& value) { storeValue(key, value); }
