/*
 * Turns XML texts into plain fields and answers questions about the product from them. Small
 * helpers map missing elements to empty strings or 0, so the parsers need no checks for gaps.
 * Getters settle overrides and fallbacks at call time: a custom brand or version wins over the
 * parsed one, and per-language answers look up the resource manager's current language on each
 * call. The resource manager in turn asks this object for the product name when it builds the
 * diagnostic folder, so the two singletons call each other.
 */
#include "uxproductinfo.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTextStream>

#include "uxresourcemgr.h"
#include "uxsafexml.h"

UxProductInfo* UxProductInfo::m_pInstance = nullptr;

namespace {
QString childText(const QDomElement& parent, const QString& name)
{
    // Only direct children are searched, and the first match counts. A missing element or a null
    // parent gives empty text, so callers cannot tell missing from empty.
    return parent.firstChildElement(name).text();
}

// Base 10; text that is no number counts as 0.
int toInteger(const QString& text)
{
    bool bOk = false;
    const int nValue = text.toInt(&bOk, 10);
    return bOk ? nValue : 0;
}

QString orDefault(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

// Empty parts are dropped but the rest is not trimmed: "a::b:" gives "a" and "b".
QStringList splitNames(const QString& text) { return text.split(QLatin1Char(':'), Qt::SkipEmptyParts); }

QDomElement firstElementAnywhere(const QDomDocument& document, const QString& name)
{
    // Searches the whole tree at any depth and takes the first hit. With no hit the result is a
    // null element, which childText() turns into empty texts.
    return document.elementsByTagName(name).item(0).toElement();
}

// Asked anew on each use, so a language switch shows in the next getter call.
QString currentLanguageCode() { return UxResourceMgr::instance()->currentLanguage(); }

bool parseDocument(const QString& text, QDomDocument& document)
{
    return UxSafeXml::setContent(document, text);
}
} // namespace

UxProductInfo* UxProductInfo::instance()
{
    if (!m_pInstance)
        m_pInstance = new UxProductInfo(nullptr);
    return m_pInstance;
}

void UxProductInfo::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

UxProductInfo::UxProductInfo(QObject* parent)
    : QObject(parent)
{
}

UxProductInfo::~UxProductInfo() = default;

bool UxProductInfo::parseProductInfoContent(const QString& text)
{
    QDomDocument document;
    const bool bParsed = parseDocument(text, document);
    if (bParsed) {
        // Fields change only after a successful parse. The plain fields are then all assigned, so
        // a gap in a second text overwrites the earlier value with empty text, 0 or the default.
        const QDomElement company = firstElementAnywhere(document, QStringLiteral("Company"));
        m_strCompanyTitle = childText(company, QStringLiteral("Title"));
        m_strCompanyFullName = childText(company, QStringLiteral("FullName"));
        m_strBrand = childText(company, QStringLiteral("Brand"));
        m_bOEM = toInteger(childText(company, QStringLiteral("OEM"))) == 1;
        m_nFoundYear = toInteger(childText(company, QStringLiteral("FoundYear")));
        m_nToYear = toInteger(childText(company, QStringLiteral("ToYear")));
        m_strDefaultSkin = orDefault(childText(company, QStringLiteral("DefaultSkin")), QStringLiteral("en"));
        m_strDefaultLanguage = childText(company, QStringLiteral("DefaultLanguage"));
        m_allowedSkins = splitNames(childText(company, QStringLiteral("AllowedSkins")));
        m_allowedLanguages = splitNames(childText(company, QStringLiteral("AllowedLanguages")));

        const QDomElement program = firstElementAnywhere(document, QStringLiteral("Program"));
        m_strProgramName = childText(program, QStringLiteral("Name"));
        m_strProgramVersion = childText(program, QStringLiteral("Version"));

        const QDomElement product = firstElementAnywhere(document, QStringLiteral("Product"));
        m_strProductNativeName = childText(product, QStringLiteral("Name"));
        m_strNativeDescription = childText(product, QStringLiteral("Description"));
        m_strGUID = childText(product, QStringLiteral("GUID"));
        m_strProductID = childText(product, QStringLiteral("ProductID"));
        m_strLocaleType = orDefault(childText(product, QStringLiteral("LocaleType")), QStringLiteral("en"));
        m_strProductVersion = childText(product, QStringLiteral("Version"));
        m_strUpdateUrl = childText(product, QStringLiteral("UpdateUrl"));
        m_strOEMUrl = childText(product, QStringLiteral("OEMUrl"));

        // Only direct Language children of Product count; elements of other names between them are
        // skipped. Without a Product section the loop does not run.
        for (QDomElement language = product.firstChildElement(QStringLiteral("Language")); !language.isNull();
             language = language.nextSiblingElement(QStringLiteral("Language"))) {
            LanguageInfo info;
            info.strName = childText(language, QStringLiteral("Name"));
            info.strDescription = childText(language, QStringLiteral("Description"));
            info.strHomePage = childText(language, QStringLiteral("HomePage"));
            info.strProductUrl = childText(language, QStringLiteral("ProductUrl"));
            info.strSalesEMail = childText(language, QStringLiteral("SalesEMail"));
            info.strSupportUrl = childText(language, QStringLiteral("SupportUrl"));
            info.strSupportEMail = childText(language, QStringLiteral("SupportEMail"));
            const QDomElement online = language.firstChildElement(QStringLiteral("OnlineManual"));
            info.strOnlineManual = online.text();
            // Any number but 0 enables the manual: "1" and "2" give true, while "yes" or a missing
            // attribute gives false.
            info.bOnlineManual = toInteger(online.attribute(QStringLiteral("enable"))) != 0;
            const QDomElement local = language.firstChildElement(QStringLiteral("LocaleManual"));
            info.strLocaleManual = local.text();
            info.bLocaleManual = toInteger(local.attribute(QStringLiteral("enable"))) != 0;
            // A repeated language code replaces the earlier record whole. The map is not cleared,
            // so a second parse adds to it.
            m_languages.insert(language.attribute(QStringLiteral("lang")), info);
        }
    }
    // Must come after the fields are stored, because the target folder is named after the product
    // name just read. Text that failed to parse is copied too, under the name held before.
    writeDiagnosticCopy(QStringLiteral("/product.xml"), text);
    return bParsed;
}

bool UxProductInfo::parseProductExtendInfoContent(const QString& text)
{
    QDomDocument document;
    const bool bParsed = parseDocument(text, document);
    if (bParsed) {
        // Param elements directly under the root form the global list; those inside a Language
        // element form that language's own list, which extendParam() searches first.
        const QDomElement root = document.documentElement();
        for (QDomElement param = root.firstChildElement(QStringLiteral("Param")); !param.isNull();
             param = param.nextSiblingElement(QStringLiteral("Param")))
            m_globalParams.insert(
                param.attribute(QStringLiteral("name")), param.attribute(QStringLiteral("value")));
        for (QDomElement language = root.firstChildElement(QStringLiteral("Language")); !language.isNull();
             language = language.nextSiblingElement(QStringLiteral("Language"))) {
            ParamMap params;
            for (QDomElement param = language.firstChildElement(QStringLiteral("Param")); !param.isNull();
                 param = param.nextSiblingElement(QStringLiteral("Param")))
                params.insert(
                    param.attribute(QStringLiteral("name")), param.attribute(QStringLiteral("value")));
            // When a language occurs twice, the last block replaces the first; the two are not
            // merged.
            m_languageParams.insert(language.attribute(QStringLiteral("lang")), params);
        }
    }
    writeDiagnosticCopy(QStringLiteral("/product_extend.xml"), text);
    return bParsed;
}

bool UxProductInfo::parseAffiliateInfoContent(const QString& text)
{
    QDomDocument document;
    if (!parseDocument(text, document))
        return false;
    const QDomElement custom = document.documentElement().firstChildElement(QStringLiteral("custom_version"));
    m_strCustomVersion = custom.attribute(QStringLiteral("value")).trimmed();
    return true;
}

bool UxProductInfo::setCustomBrandName(const QString& strBrand)
{
    if (strBrand.isEmpty())
        return false;
    // Kept apart from the parsed names, so the brand holds whether it is set before or after
    // parseProductInfoContent().
    m_strCustomBrand = strBrand;
    return true;
}

void UxProductInfo::writeDiagnosticCopy(const QString& fileName, const QString& text)
{
    const QString strDir = UxResourceMgr::instance()->testOutputDir();
    // testOutputDir() returns a path whether or not the folder exists, so the folder's existence
    // is the switch for these copies.
    if (!QDir(strDir).exists())
        return;
    QFile file(strDir + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // Without this the stream would write in the locale's encoding and could lose characters. The
    // stream is declared after the file, so it is destroyed first and flushes while the file is
    // still open.
    stream.setCodec("UTF-8");
    stream << text;
}

QString UxProductInfo::companyTitle() const
{
    return m_strCustomBrand.isEmpty() ? m_strCompanyTitle : m_strCustomBrand;
}

QString UxProductInfo::companyFullName() const
{
    return m_strCustomBrand.isEmpty() ? m_strCompanyFullName : m_strCustomBrand;
}

QString UxProductInfo::brand() const { return m_strCustomBrand.isEmpty() ? m_strBrand : m_strCustomBrand; }

QString UxProductInfo::foundToYear() const
{
    if (m_nFoundYear == m_nToYear)
        return QStringLiteral("%1").arg(m_nFoundYear);
    return QStringLiteral("%1-%2").arg(m_nFoundYear).arg(m_nToYear);
}

bool UxProductInfo::isOEM() const { return m_bOEM; }

QString UxProductInfo::defaultSkin() const
{
    const UxResourceMgr* resources = UxResourceMgr::instance();
    return resources->isSkinInstalled(m_strDefaultSkin) ? m_strDefaultSkin : resources->preferedSkin();
}

QString UxProductInfo::defaultLanguage() const
{
    // The user's own system language first, then the company's choice.
    const UxResourceMgr* resources = UxResourceMgr::instance();
    // If the system language "de" is not installed but the company default "fr" is, the answer is
    // "fr". With neither installed, the resource manager chooses.
    const QString strLocal = resources->localLanguage();
    if (resources->isLanguageInstalled(strLocal))
        return strLocal;
    if (resources->isLanguageInstalled(m_strDefaultLanguage))
        return m_strDefaultLanguage;
    return resources->preferedLanguage();
}

QStringList UxProductInfo::allowedSkins() const { return m_allowedSkins; }

QStringList UxProductInfo::allowedLanguages() const { return m_allowedLanguages; }

QString UxProductInfo::programName() const { return m_strProgramName; }

QString UxProductInfo::programVersion() const { return m_strProgramVersion; }

QString UxProductInfo::productNativeName() const { return m_strProductNativeName; }

QString UxProductInfo::nativeDescription() const { return m_strNativeDescription; }

QString UxProductInfo::GUID() const { return m_strGUID; }

QString UxProductInfo::productID() const { return m_strProductID; }

QString UxProductInfo::localeType() const { return m_strLocaleType; }

QString UxProductInfo::productVersion() const
{
    return m_strCustomVersion.isEmpty() ? m_strProductVersion : m_strCustomVersion;
}

QString UxProductInfo::updateUrl() const { return m_strUpdateUrl.trimmed(); }

QString UxProductInfo::OEMUrl() const { return m_strOEMUrl; }

const UxProductInfo::LanguageInfo* UxProductInfo::currentLanguageInfo() const
{
    const auto it = m_languages.constFind(currentLanguageCode());
    // The pointer leads into m_languages, so it holds only until the map is next changed or the
    // object is released; do not store it.
    return it == m_languages.constEnd() ? nullptr : &it.value();
}

const UxProductInfo::LanguageInfo* UxProductInfo::localeTypeInfo() const
{
    const auto it = m_languages.constFind(m_strLocaleType);
    return it == m_languages.constEnd() ? nullptr : &it.value();
}

// The per-language rule: the current record's field when the record counts
// (for some fields only when it has a product page), else, while the result
// is empty, the locale type's record.
QString UxProductInfo::pickField(const LanguageInfo* current, const LanguageInfo* fallback,
    QString LanguageInfo::*field, bool bNeedsProductPage, bool bTrim)
{
    QString strResult;
    // The product page test guards only the current record. With it on, a current record with a
    // home page but no product page is passed over, and the fallback's home page is taken without
    // that test.
    if (current && (!bNeedsProductPage || !current->strProductUrl.isEmpty()))
        strResult = current->*field;
    if (strResult.isEmpty() && fallback)
        strResult = fallback->*field;
    return bTrim ? strResult.trimmed() : strResult;
}

QString UxProductInfo::productName() const
{
    const LanguageInfo* info = currentLanguageInfo();
    if (info && !info->strName.isEmpty())
        return info->strName;
    return productNativeName();
}

QString UxProductInfo::description() const
{
    const LanguageInfo* info = currentLanguageInfo();
    // The existence of a record decides here: its description is returned even when empty, and the
    // native text serves only languages without a record.
    return info ? info->strDescription : nativeDescription();
}

QString UxProductInfo::productUrl() const
{
    // The product page test is off because this field is the product page: an empty one already
    // leads to the fallback.
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strProductUrl, false, true);
}

QString UxProductInfo::homePage() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strHomePage, true, true);
}

QString UxProductInfo::supportUrl() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strSupportUrl, true, true);
}

QString UxProductInfo::salesEMail() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strSalesEMail, true, false);
}

QString UxProductInfo::supportEMail() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strSupportEMail, true, false);
}

QString UxProductInfo::manualUrl() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strOnlineManual, false, true);
}

QString UxProductInfo::manualFile() const
{
    return pickField(currentLanguageInfo(), localeTypeInfo(), &LanguageInfo::strLocaleManual, false, false);
}

bool UxProductInfo::isOnlineManual() const
{
    const LanguageInfo* info = currentLanguageInfo();
    // Only the current record is asked, with no fallback, so this can be false while manualUrl()
    // returns the locale type's address.
    return info && info->bOnlineManual;
}

bool UxProductInfo::isLocaleManual() const
{
    const LanguageInfo* info = currentLanguageInfo();
    return info && info->bLocaleManual;
}

QString UxProductInfo::extendParam(const QString& name) const
{
    const auto list = m_languageParams.constFind(currentLanguageCode());
    if (list != m_languageParams.constEnd()) {
        const auto value = list->constFind(name);
        // The test is for presence, not content: with "x" = "1" in the global list and "x" = ""
        // for the current language, the result is empty.
        if (value != list->constEnd())
            return value.value();
    }
    return m_globalParams.value(name);
}

bool UxProductInfo::isSupportAutoUpdate() const
{
    const QString strValue = extendParam(QStringLiteral("isSupportAutoUpdate"));
    // The value must read as the number 1: "1" turns it on; "0", "true" or a missing parameter
    // leaves it off.
    return !strValue.isEmpty() && toInteger(strValue) == 1;
}

bool UxProductInfo::filterProductResources() const
{
    const QString strValue = extendParam(QStringLiteral("isFilterProductResources"));
    return !strValue.isEmpty() && toInteger(strValue) == 1;
}
