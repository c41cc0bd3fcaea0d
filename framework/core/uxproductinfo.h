#pragma once

#include "framework_export.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The product description: company, program and product names and versions,
// web addresses, default and allowed skins and languages, per-language texts
// and addresses, and free-form product parameters. Framework::init fills it
// once from the three product texts; afterwards it is only read.
//
// Getters marked "per language" prefer the record of the resource manager's
// current language and fall back to the record of the product's locale type.
class FRAMEWORK_EXPORT UxProductInfo final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxProductInfo)

public:
    // Created without parent on the first call; release() deletes it, and a
    // later instance() starts again from an empty description.
    static UxProductInfo* instance();
    static void release();

    // Filling. Each returns false, changing nothing, when the text is not
    // well-formed XML. The product and parameter parsers also copy the text
    // into the diagnostic folder when that folder exists.
    bool parseProductInfoContent(const QString& text);
    bool parseProductExtendInfoContent(const QString& text);
    bool parseAffiliateInfoContent(const QString& text);
    // A brand that stands in for the company's title, full name and brand.
    // False, changing nothing, for an empty brand.
    bool setCustomBrandName(const QString& strBrand);

    // Company.
    QString companyTitle() const;
    QString companyFullName() const;
    QString brand() const;
    // "2008" when both years are equal, else "2008-2013".
    QString foundToYear() const;
    bool isOEM() const;
    // Never a skin or language that is not installed (as long as the resource
    // manager's preferred one is).
    QString defaultSkin() const;
    QString defaultLanguage() const;
    QStringList allowedSkins() const;
    QStringList allowedLanguages() const;

    // Program and product, as stored.
    QString programName() const;
    QString programVersion() const;
    QString productNativeName() const;
    QString nativeDescription() const;
    QString GUID() const;
    QString productID() const;
    QString localeType() const;
    // The affiliate's custom version when there is one.
    QString productVersion() const;
    // Trimmed.
    QString updateUrl() const;
    QString OEMUrl() const;

    // Per language.
    QString productName() const;
    QString description() const;
    QString productUrl() const;
    QString homePage() const;
    QString supportUrl() const;
    QString salesEMail() const;
    QString supportEMail() const;
    QString manualUrl() const;
    QString manualFile() const;
    bool isOnlineManual() const;
    bool isLocaleManual() const;

    // Product parameters: the current language's list wins over the global
    // one as soon as it defines the name, even with an empty value.
    QString extendParam(const QString& name) const;
    bool isSupportAutoUpdate() const;
    bool filterProductResources() const;

protected:
    static UxProductInfo* m_pInstance;

private:
    struct LanguageInfo
    {
        QString strName;
        QString strDescription;
        QString strHomePage;
        QString strProductUrl;
        QString strSalesEMail;
        QString strSupportUrl;
        QString strSupportEMail;
        QString strOnlineManual;
        QString strLocaleManual;
        bool bOnlineManual = false;
        bool bLocaleManual = false;
    };
    using ParamMap = QMap<QString, QString>;

    explicit UxProductInfo(QObject* parent);
    ~UxProductInfo() override;

    // The record of the current language, or null.
    const LanguageInfo* currentLanguageInfo() const;
    // The record of the locale type, or null.
    const LanguageInfo* localeTypeInfo() const;
    static QString pickField(const LanguageInfo* current, const LanguageInfo* fallback,
        QString LanguageInfo::*field, bool bNeedsProductPage, bool bTrim);
    static void writeDiagnosticCopy(const QString& fileName, const QString& text);

    QString m_strCustomBrand;
    QString m_strCompanyTitle;
    QString m_strCompanyFullName;
    QString m_strBrand;
    QString m_strOEMUrl;
    bool m_bOEM = false;
    int m_nFoundYear = 0;
    int m_nToYear = 0;
    QString m_strDefaultSkin;
    QString m_strDefaultLanguage;
    QStringList m_allowedSkins;
    QStringList m_allowedLanguages;
    QString m_strProgramName;
    QString m_strProgramVersion;
    QString m_strProductNativeName;
    QString m_strNativeDescription;
    QString m_strGUID;
    QString m_strProductID;
    QString m_strLocaleType;
    QString m_strProductVersion;
    QString m_strUpdateUrl;
    QString m_strCustomVersion;
    QMap<QString, LanguageInfo> m_languages;
    QMap<QString, ParamMap> m_languageParams;
    ParamMap m_globalParams;
};
