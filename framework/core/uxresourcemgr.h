#pragma once

#include "framework_export.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// Everything that lies in the installation folder: the product resource root
// and the product files under it, the skin and language folders, pictures and
// icons, the diagnostic folder, a few per-user folders, the screen scale
// factor and the platform words that pick platform-specific style sheets.
// Skins and languages (discovery, switching, the language tables) live in
// uxresourcemgr_skin.cpp and uxresourcemgr_language.cpp.
class FRAMEWORK_EXPORT UxResourceMgr final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxResourceMgr)
    Q_PROPERTY(QString currentSkin READ currentSkin WRITE setCurrentSkin)
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage)

public:
    // Created without parent on the first call. The constructor registers
    // the product package (once per process) and discovers skins and
    // languages.
    static UxResourceMgr* instance();
    static void release();

    // Installation folders (forward slashes, no trailing slash).
    QString productDir() const;
    QString skinDir() const;
    QString languageDir() const;
    // ":/product" when the product folder holds "product.data", else the
    // product folder itself.
    QString productResourceRoot() const;

    // Per-user folders, created when missing.
    QString productDataDir() const;
    QString productTempDir() const;
    // The diagnostic folder for this product's dumps. It is created only
    // when its fixed parent exists; writers check that it exists first.
    QString testOutputDir() const;

    QString profileFilePath() const;
    QString profileIconsPath() const;
    QString profileUserGroupFilePath() const;
    QString profileRecentUsedGroupFilePath() const;
    QString convertOutputLogPath() const;

    // Pictures: the current skin's own picture first where a skin may bring
    // one. The last fallback is returned whether or not the file exists.
    QString previewAudioPicturePath() const;
    QString previewInitPictruePath() const;
    QString aboutImagePath() const;
    static QString applicationIconPath();
    static QString applicationLargeIconPath();
    static QString splashScreenImagePath(const QString& strLanguage);

    // Product files under the product resource root (enciphered form first)
    // and the affiliate file of the product folder; empty when missing.
    QString productInfoContent() const;
    QString productExtendInfoContent() const;
    QString affiliateInfoContent() const;
    // The file each of them reads, as a user would find it (the package
    // "product.data" for a file inside it); empty when there is none.
    QString productInfoFile() const;
    QString productExtendInfoFile() const;
    QString affiliateInfoFile() const;

    // Screen scale factor against 96 logical dots per inch, measured once.
    static double getZoomDPI();

    // The current language code, empty until a language is set.
    QString currentLanguage() const;

    // ---- Skins (uxresourcemgr_skin.cpp) ----

    // Installed skins: packages "<name>.rcc" of the skin folder first, then
    // its subfolders; narrowed once by filterUnallowedSkins().
    QStringList installSkins() const;
    bool isSkinInstalled(const QString& strSkin) const;
    // The first installed skin, or "" when there is none.
    QString preferedSkin() const;
    // Display name: the skin name translated in this class's context.
    QString nativeSkinName(const QString& strSkin) const;
    QString currentSkin() const;
    // Keeps only the skins the product allows (when it filters at all).
    void filterUnallowedSkins();
    // Applies an installed skin as the application style sheet and emits
    // skinChanged(); an unknown or vanished skin changes nothing. A skin
    // whose tree nests too deep to be assembled is dropped from the
    // installed list and the product's default skin is applied instead.
    void setCurrentSkin(const QString& strSkin);

    // ---- Languages (uxresourcemgr_language.cpp) ----

    // Installed languages: packages "<code>.rcc" of the language folder, or
    // its subfolders when it holds no package; narrowed once by
    // filterUnallowedLanguages().
    QStringList installLanguages() const;
    bool isLanguageInstalled(const QString& strLanguage) const;
    // The only installed language, else the product's locale type when
    // installed, else the first installed one ("" when none).
    QString preferedLanguage() const;
    void filterUnallowedLanguages();
    // Replaces the application's translators with those of an installed
    // language and emits languageChanged(); an unknown or vanished language
    // changes nothing.
    void setCurrentLanguage(const QString& strLanguage);
    // Code of the user's default system language.
    QString localLanguage() const;
    // The language's name in that language, for the language menu.
    QString nativeLanguageName(const QString& strLanguage) const;
    // A language name translated in context "Framework_LanguageName_String".
    static QString translateLanguage(const char* text);
    // Translated English name of an ISO 639-1 or ISO 639-2 code; the code
    // itself when no record holds it.
    static QString longLanguage(const char* code);

signals:
    void skinChanged(QString strSkinName);
    void languageChanged(QString strLangName);

protected:
    // Words for the platform-specific style sheet names: platform() is
    // always "win" so that skins keep one set of sheets.
    QString platform() const;
    QString systemVersion() const;
    QString versionString() const;

    // ---- Skins, protected (uxresourcemgr_skin.cpp) ----

    // Appends the style sheets of a skin folder tree to css: the folder's own
    // sheets, its nested packages, its "Framework" folder, its other folders.
    // Each package is registered once and each folder read once; a tree
    // that nests too deep is left unfinished.
    void makeUpCSS(const QString& folder, QString& css);
    // Replaces every "{{N}}" with N times factor, truncated toward zero.
    QString fitUserScreen(QString css, double factor);

    static UxResourceMgr* m_pInstance;
    static QString m_strCurrentSkin;
    static QString m_strSkinRCRoot;
    static bool m_bDPIScaleInited;
    static double m_dDPIScale;
    static const int stdDPI = 96;

private:
    explicit UxResourceMgr(QObject* parent);
    ~UxResourceMgr() override;

    // Constructor steps after the product resource root.
    void discoverSkins();
    void discoverLanguages();
    // Removes the language's translators and unregisters its package.
    void unloadLanguage();
    // Installs Qt's own catalogue of the language when the system has one.
    void loadQtCatalogue(const QString& strLanguage);

    enum class SkinOutcome
    {
        Applied,
        Missing,
        TooDeep
    };
    // setCurrentSkin's steps for one installed skin.
    SkinOutcome applySkin(const QString& strSkin);
    void unregisterSkinPackages();
    // makeUpCSS with the walk's state (uxresourcemgr_skin.cpp).
    struct SkinAssembly;
    void makeUpCSS(const QString& folder, QString& css, SkinAssembly& assembly);

    // The current skin's picture F ("Framework/" + F in the skin), or empty.
    QString skinPicturePath(const QString& fileName) const;
    // Reads an enciphered file (first choice) or its plain twin.
    QString productFileContent(const QString& infoName, const QString& xmlName) const;
    // The file productFileContent reads, or empty.
    QString productFilePath(const QString& infoName, const QString& xmlName) const;
    QString shownProductFile(const QString& strPath) const;

    QString m_strCurrentLanguage;
    QStringList m_installedSkins;
    QStringList m_installedLanguages;
    QStringList m_registeredSkinPackages;
    QStringList m_registeredLanguagePackages;
    QList<QTranslator*> m_translators;
    // Qt's own catalogue of the current language, kept apart from the
    // language's translation files.
    QList<QTranslator*> m_qtTranslators;
    QString m_strProductResourceRoot;
    // The installation's product package is there but could not be read.
    bool m_bProductPackageUnread = false;
};
