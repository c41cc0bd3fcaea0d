// Languages: discovery, the product filter, the fallback language, switching
// translators, and the language name tables.
#include "uxresourcemgr.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include "uxlanguagetables.h"
#include "uxproductinfo.h"
#include "uxresourcepackage.h"
#include "uxuserlangid.h"

namespace {
// Registering and unregistering must both name this root, because QResource finds a package again
// by its file and root together.
const QString kLanguageRoot = QStringLiteral(":/language");
const char kLanguageNameContext[] = "Framework_LanguageName_String";
} // namespace

// Appends to the list without clearing it, so a second run would list each language twice. A
// missing folder leaves the list as it was.
void UxResourceMgr::discoverLanguages()
{
    const QDir dir(languageDir());
    if (!dir.exists())
        return;
    // One package hides every language folder: the two forms are never mixed.
    const QStringList packages
        = dir.entryList({ QStringLiteral("*.rcc") }, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    // Only the last suffix is cut: a.b.rcc is listed as a.b, which setCurrentLanguage() turns back
    // into the same file name.
    for (const QString& file : packages)
        m_installedLanguages << QFileInfo(file).completeBaseName();
    if (packages.isEmpty())
        m_installedLanguages << dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList UxResourceMgr::installLanguages() const { return m_installedLanguages; }

bool UxResourceMgr::isLanguageInstalled(const QString& strLanguage) const
{
    return m_installedLanguages.contains(strLanguage, Qt::CaseSensitive);
}

QString UxResourceMgr::preferedLanguage() const
{
    // With one language there is nothing to choose, so the product's locale type is not asked;
    // with none, value(0) gives an empty string where first() would not be allowed.
    if (m_installedLanguages.size() < 2)
        return m_installedLanguages.value(0);
    const QString localeType = UxProductInfo::instance()->localeType();
    return isLanguageInstalled(localeType) ? localeType : m_installedLanguages.first();
}

void UxResourceMgr::filterUnallowedLanguages()
{
    const UxProductInfo* product = UxProductInfo::instance();
    if (!product->filterProductResources())
        return;
    const QStringList allowed = product->allowedLanguages();
    // An empty list of allowed languages means no restriction, not that everything is forbidden.
    if (allowed.isEmpty())
        return;
    // Runs backwards so that a removal does not shift entries still to be visited. With de, en, fr
    // and only en allowed, index 2 goes, 1 stays and 0 goes.
    for (int i = m_installedLanguages.size() - 1; i >= 0; --i) {
        if (!allowed.contains(m_installedLanguages.at(i), Qt::CaseSensitive))
            m_installedLanguages.removeAt(i);
    }
}

void UxResourceMgr::setCurrentLanguage(const QString& strLanguage)
{
    if (!isLanguageInstalled(strLanguage))
        return;

    // Look before removing the translators in use: a language that has
    // vanished since discovery would otherwise leave no translation at all.
    const QString package = languageDir() + QLatin1Char('/') + strLanguage + QStringLiteral(".rcc");
    const bool hasPackage = QFile::exists(package);
    if (!hasPackage && !QDir(languageDir()).exists(strLanguage))
        return;

    unloadLanguage();

    m_strCurrentLanguage = strLanguage;

    QString folder;
    if (hasPackage) {
        UxResourcePackage::registerChecked(package, kLanguageRoot);
        m_registeredLanguagePackages << package;
        folder = kLanguageRoot;
    } else {
        folder = languageDir() + QLatin1Char('/') + strLanguage;
    }

    loadQtCatalogue(strLanguage);

    const QDir dir(folder);
    const QStringList files = dir.entryList({ QStringLiteral("*_") + strLanguage + QStringLiteral(".qm") },
        QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    for (const QString& file : files) {
        // Owned here and deleted on the next switch; the application is only
        // the last resort, so translators left installed when this object is
        // released still go when the application does.
        auto* translator = new QTranslator(QCoreApplication::instance());
        translator->load(file, dir.absolutePath());
        QCoreApplication::installTranslator(translator);
        m_translators << translator;
    }

    emit languageChanged(strLanguage);
}

void UxResourceMgr::loadQtCatalogue(const QString& strLanguage)
{
    // Qt's own texts (file dialogs, the context menus of text fields) come
    // from Qt's catalogue of the language, where the system has one. It goes
    // in before the product's files, so a product text wins over Qt's.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(
            QStringLiteral("qt_") + strLanguage, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslators << translator.release();
}

void UxResourceMgr::unloadLanguage()
{
    for (QTranslator* translator : qAsConst(m_qtTranslators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_qtTranslators.clear();

    for (QTranslator* translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();

    for (const QString& registered : qAsConst(m_registeredLanguagePackages))
        QResource::unregisterResource(registered, kLanguageRoot);
    m_registeredLanguagePackages.clear();
}

QString UxResourceMgr::localLanguage() const
{
    // The code comes from the user's system settings and is not checked against the installed
    // languages.
    return UxLanguageTables::codeFromLangId(uxUserDefaultLangId());
}

QString UxResourceMgr::nativeLanguageName(const QString& strLanguage) const
{
    const QString name = UxLanguageTables::nativeName(strLanguage);
    if (!name.isEmpty())
        return name;
    // Qt answers with the English name here, so a code missing from the table, if it were de,
    // would read German.
    return QLocale::languageToString(QLocale(strLanguage).language());
}

QString UxResourceMgr::translateLanguage(const char* text)
{
    return QCoreApplication::translate(kLanguageNameContext, text);
}

// A code without an entry in the ISO 639 table comes back unchanged, so the caller still has
// something to show.
QString UxResourceMgr::longLanguage(const char* code)
{
    const QString strCode = QString::fromLatin1(code);
    const char* englishName = UxLanguageTables::iso639EnglishName(strCode);
    return englishName ? translateLanguage(englishName) : strCode;
}
