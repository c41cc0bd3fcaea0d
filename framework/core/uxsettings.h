#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The user's settings: output folders, snapshot format, skin, language, the
// state of the update and availability checks and any key another part keeps
// through applicationParam/setApplicationParam.
//
// This is a thin wrapper over Qt's default settings store: every accessor
// opens the store, reads or writes one key and closes it again, so a value
// written here is seen at once by every other accessor and by other running
// copies of the product. A UxSettingsBatch gathers several writes into one.
//
// The store is checked when the object is made: damaged values are dropped
// from the file (the rest stays), and a file that cannot be read, or a store
// that cannot be written (a folder in its place, no access, a read-only or
// full disk), is left as it is. The values then live for the run only, and
// storeUnusable() says so once.
class FRAMEWORK_EXPORT UxSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxSettings)

public:
    // Created without parent on the first call. The first call must come after
    // the product description has been parsed: the constructor names the store
    // after the company and the product.
    static UxSettings* instance();
    static void release();

    // Folders. A getter answers the stored folder, or defaultDir when the key
    // is absent or empty, and creates that folder (with its parents) when it
    // is missing. A setter stores only a changed value.
    QString appSpecialPathDir(const QString& key, const QString& defaultDir) const;
    void setAppSpecialPathDir(const QString& key, const QString& dir);
    QByteArray appSpecialPathDirData(const QString& key) const;

    QString defaultOutputRootDir() const;
    QString defaultSnapshotDir() const;

    QString outputRootDir() const;
    QString outputVideoDir() const;
    QString outputAudioDir() const;
    QString outputPictureDir() const;
    QString outputDocumentDir() const;
    QString outputFlashDir() const;
    QString outputTempDir() const;
    QString snapshotDir() const;

    void setOutputRootDir(const QString& dir);
    void setOutputVideoDir(const QString& dir);
    void setOutputAudioDir(const QString& dir);
    void setOutputPictureDir(const QString& dir);
    void setOutputDocumentDir(const QString& dir);
    void setOutputFlashDir(const QString& dir);
    void setOutputTempDir(const QString& dir);
    void setSnapshotDir(const QString& dir);

    // Kept for products that store folders as raw data; always empty.
    QByteArray outputRootDirData() const;
    QByteArray outputVideoDirData() const;
    QByteArray outputAudioDirData() const;
    QByteArray outputPictureDirData() const;
    QByteArray outputDocumentDirData() const;
    QByteArray outputFlashDirData() const;
    QByteArray outputTempDirData() const;
    QByteArray snapshotDirData() const;

    QString snapshotFormat() const;
    void setSnapshotFormat(const QString& format);

    // The stored skin (language), trimmed, when it is still installed; else
    // the caller's default. Setters store the name unchecked.
    QString currentSkin(const QString& defaultSkin) const;
    void setCurrentSkin(const QString& skin);
    QString currentLanguage(const QString& defaultLanguage) const;
    void setCurrentLanguage(const QString& language);

    // Update check state.
    bool appAutoUpdateEnabled() const;
    // Also starts or stops the update check's timer when the check exists.
    void setAppAutoUpdateEnabled(bool enabled);
    int appUpdateCheckInterval() const;
    void setAppUpdateCheckInterval(int days);
    unsigned int appUpdateLastCheckTime() const;
    void setAppUpdateLastCheckTime(unsigned int secondsSinceEpoch);
    bool isSelfVersionIncluded() const;
    void setSelfVersionIncluded(bool included);
    QString appForceMinVersion() const;
    void setAppForceMinVersion(const QString& version);
    QString appExcludeVersion() const;
    void setExcludeVersion(const QString& versions);
    QString appDownloadUrl() const;
    void setAppDownloadUrl(const QString& url);

    // Availability check state.
    int appAvailableCheckInterval() const;
    void setAppAvailabeInterval(int days);
    unsigned int appAvailableLastCheckTime() const;
    void setAppAvailableLastCheckTime(unsigned int secondsSinceEpoch);
    int appVailabeCode() const;
    void setAppAvailabeCode(int code);
    bool hasConnectedServer() const;
    void setConnectServerOK(bool connected);

    // Media profile: each output is written only when its key is stored, so
    // the caller's values act as defaults.
    void registerProfile(int& nGroupID, int& nProfileID, QString& strVideoCodec, int& nWidth, int& nHeight,
        int& nFrameRate, int& nVideoBitRate, int& nDisplayRatioWidth, int& nDisplayRatioHeight,
        QString& strAudioCodec, int& nSampleRate, int& nAudioBitRate, int& nChannel) const;
    void setRegisterProfile(int nGroupID, int nProfileID, const QString& strVideoCodec, int nWidth,
        int nHeight, int nFrameRate, int nVideoBitRate, int nDisplayRatioWidth, int nDisplayRatioHeight,
        const QString& strAudioCodec, int nSampleRate, int nAudioBitRate, int nChannel);

    QString kxpresetDir() const;
    QString kxEnginePath() const;

    // Any key, used unchanged ("Group/Name"), no prefix.
    QVariant applicationParam(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setApplicationParam(const QString& key, const QVariant& value);

    // The store's file, and whether the values set are kept in it. False
    // when it cannot be read or written, and while the product description
    // could not be read (the store's place is not known then).
    QString storeFileName() const;
    bool isStoreUsable() const;

    // Dotted versions compared numerically, component by component (empty or
    // non-numeric components count as 0; with equal shared components the
    // longer version is the higher). 1 when a is higher, -1 when b is, else 0.
    int versionCompareResult(QString a, QString b) const;
    // True when the stored minimum-version rule forces the running version
    // to be updated.
    bool isRealForceAppUpdate() const;

signals:
    // The first time in a run that the store is found unusable after the
    // object was made (at start, ask isStoreUsable()).
    void storeUnusable(const QString& strFileName);

protected:
    static UxSettings* m_pInstance;

private:
    friend class UxSettingsBatch;

    enum class Store
    {
        Usable,
        // Read, never written: what it holds is kept.
        Unwritable,
        // Neither read nor written.
        Unreadable,
        // No store at all.
        Detached,
    };

    explicit UxSettings(QObject* parent);
    ~UxSettings() override;

    void checkStore();
    void markUnusable(Store store);
    QVariant storedValue(const QString& key) const;
    void storeValue(const QString& key, const QVariant& value);
    // Writes the values and those the store has not taken yet in one pass.
    void writeValues(const QVariantMap& values);
    void beginBatch();
    void endBatch();

    Store m_store = Store::Usable;
    bool m_bReported = false;
    QString m_strStoreFile;
    // Values set in this run that the store does not hold.
    QVariantMap m_mapRunValues;
    QVariantMap m_mapBatch;
    int m_nBatchDepth = 0;
};

// Gathers the settings written while it lives and stores them in one pass
// when it ends, so a run killed meanwhile loses none of them half-written and
// the file is rewritten once, not once per value. Values already stored as
// they are cost no write. Reads in between see the gathered values. Batches
// may nest; the outermost one writes.
//
//     {
//         UxSettingsBatch batch;
//         saveVolume();
//         saveRecentFiles();
//     }
class FRAMEWORK_EXPORT UxSettingsBatch final
{
public:
    UxSettingsBatch();
    ~UxSettingsBatch();
    Q_DISABLE_COPY_MOVE(UxSettingsBatch)

private:
    // Nothing is gathered while no settings object exists.
    UxSettings* m_pSettings = nullptr;
};
