// Skins: discovery, the product filter, style sheet assembly and scaling,
// and applying a skin to the whole application.
#include "uxresourcemgr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSet>

#include "uxproductinfo.h"
#include "uxresourcepackage.h"

namespace {
const QString kPackageSuffix = QStringLiteral(".rcc");
const QString kFrameworkFolder = QStringLiteral("Framework");

// How deep a skin's tree may go, in folders and in packages nested in one
// another. The shipped skins use three folder levels and no nesting; a tree
// beyond these is damaged or hostile, and reading it would only exhaust the
// stack.
constexpr int kMaxSkinTreeDepth = 32;
constexpr int kMaxSkinPackageNesting = 4;

// Display names of the skins we ship, so that they reach the translators;
// nativeSkinName() looks them up by the skin's own name.
[[maybe_unused]] constexpr const char* kShippedSkinNames[] = {
    QT_TRANSLATE_NOOP("UxResourceMgr", "default"),
    QT_TRANSLATE_NOOP("UxResourceMgr", "silver"),
};

// File name filters are case-insensitive unless told otherwise, and skin
// names and file names compare case-sensitively.
QStringList packageFiles(const QString& folder)
{
    return QDir(folder).entryList(
        { QStringLiteral("*.rcc") }, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
}
} // namespace

void UxResourceMgr::discoverSkins()
{
    const QDir dir(skinDir());
    if (!dir.exists())
        return;
    // Packages first, then folders; a skin present in both forms is listed twice.
    for (const QString& file : packageFiles(dir.path()))
        m_installedSkins << QFileInfo(file).completeBaseName();
    m_installedSkins << dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList UxResourceMgr::installSkins() const { return m_installedSkins; }

bool UxResourceMgr::isSkinInstalled(const QString& strSkin) const
{
    return m_installedSkins.contains(strSkin, Qt::CaseSensitive);
}

QString UxResourceMgr::preferedSkin() const { return m_installedSkins.value(0); }

QString UxResourceMgr::nativeSkinName(const QString& strSkin) const
{
    const QByteArray source = strSkin.toLatin1();
    return QCoreApplication::translate("UxResourceMgr", source.constData());
}

QString UxResourceMgr::currentSkin() const { return m_strCurrentSkin; }

void UxResourceMgr::filterUnallowedSkins()
{
    const UxProductInfo* product = UxProductInfo::instance();
    if (!product->filterProductResources())
        return;
    const QStringList allowed = product->allowedSkins();
    if (allowed.isEmpty())
        return;
    for (int i = m_installedSkins.size() - 1; i >= 0; --i) {
        if (!allowed.contains(m_installedSkins.at(i), Qt::CaseSensitive))
            m_installedSkins.removeAt(i);
    }
}

// The state of one walk over a skin's tree.
struct UxResourceMgr::SkinAssembly
{
    int nDepth = 0; // folders below the skin root
    int nNesting = 0; // packages nested in packages
    bool bTooDeep = false;
    // A nested package may mount its content over a folder read already
    // (one that holds a package of its own name does): such a folder is
    // not read twice.
    QSet<QString> readFolders;
};

void UxResourceMgr::setCurrentSkin(const QString& strSkin)
{
    if (!isSkinInstalled(strSkin))
        return;
    QString strApplied = strSkin;
    SkinOutcome outcome = applySkin(strApplied);
    // A skin that cannot be assembled would fail the same way at every
    // start (the choice is stored), so it is dropped and the default skin
    // takes its place; each round drops one skin, so this ends.
    while (outcome == SkinOutcome::TooDeep) {
        m_installedSkins.removeAll(strApplied);
        strApplied = UxProductInfo::instance()->defaultSkin();
        if (strApplied.isEmpty())
            return;
        outcome = applySkin(strApplied);
    }
    if (outcome == SkinOutcome::Applied)
        emit skinChanged(m_strCurrentSkin);
}

UxResourceMgr::SkinOutcome UxResourceMgr::applySkin(const QString& strSkin)
{
    // Look before letting go of the applied skin: a skin that has vanished
    // since discovery would otherwise leave the old sheet pointing at
    // pictures that are no longer registered.
    const QString package = skinDir() + QLatin1Char('/') + strSkin + kPackageSuffix;
    const bool hasPackage = QFile::exists(package);
    if (!hasPackage && !QDir(skinDir()).exists(strSkin))
        return SkinOutcome::Missing;

    unregisterSkinPackages();

    m_strCurrentSkin = strSkin;
    m_strSkinRCRoot = QStringLiteral(":/skin/") + strSkin;

    QString skinRoot;
    if (hasPackage) {
        // A package that fails to register (damaged ones never reach Qt's
        // reader) is still kept in the list: its folders are then empty.
        UxResourcePackage::registerChecked(package, m_strSkinRCRoot);
        m_registeredSkinPackages << package;
        skinRoot = m_strSkinRCRoot;
    } else {
        skinRoot = skinDir() + QLatin1Char('/') + strSkin;
    }

    QString css;
    SkinAssembly assembly;
    makeUpCSS(skinRoot, css, assembly);
    if (assembly.bTooDeep) {
        // Nothing of it stays: no packages, no name, no sheet of the skin
        // before it, whose pictures are gone.
        unregisterSkinPackages();
        m_strCurrentSkin.clear();
        m_strSkinRCRoot.clear();
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            app->setStyleSheet(QString());
        return SkinOutcome::TooDeep;
    }
    const QString sheet = fitUserScreen(css, getZoomDPI());
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(sheet);
    return SkinOutcome::Applied;
}

void UxResourceMgr::unregisterSkinPackages()
{
    while (!m_registeredSkinPackages.isEmpty())
        QResource::unregisterResource(m_registeredSkinPackages.takeLast(), m_strSkinRCRoot);
}

void UxResourceMgr::makeUpCSS(const QString& folder, QString& css)
{
    SkinAssembly assembly;
    makeUpCSS(folder, css, assembly);
}

void UxResourceMgr::makeUpCSS(const QString& folder, QString& css, SkinAssembly& assembly)
{
    if (assembly.nDepth > kMaxSkinTreeDepth || assembly.nNesting > kMaxSkinPackageNesting) {
        assembly.bTooDeep = true;
        return;
    }
    if (assembly.readFolders.contains(folder))
        return;
    assembly.readFolders.insert(folder);
    const QString p = platform();
    const QString v = versionString();
    const QStringList sheetNames = {
        QStringLiteral("skin_public.css"),
        QStringLiteral("skin_public") + p + QStringLiteral(".css"),
        QStringLiteral("skin_public") + v + QStringLiteral(".css"),
        QStringLiteral("skin.css"),
        QStringLiteral("skin_") + p + QStringLiteral(".css"),
        QStringLiteral("skin_") + v + QStringLiteral(".css"),
        QStringLiteral("skin_project.css"),
        QStringLiteral("skin_project") + p + QStringLiteral(".css"),
        QStringLiteral("skin_project") + v + QStringLiteral(".css"),
    };

    const QDir dir(folder);
    const QString folderPrefix = folder + QLatin1Char('/');
    for (const QString& name : sheetNames) {
        if (!dir.exists(name))
            continue;
        QFile file(folderPrefix + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // Sheets name their pictures relative to their own folder.
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QLatin1String(":/"), folderPrefix);
        css += text;
    }

    // Nested packages keep their content under a top folder named like the
    // package (up to its first dot). Each package is registered once.
    for (const QString& file : packageFiles(folder)) {
        const QString package = folderPrefix + file;
        if (m_registeredSkinPackages.contains(package))
            continue;
        UxResourcePackage::registerChecked(package, m_strSkinRCRoot);
        m_registeredSkinPackages << package;
        ++assembly.nDepth;
        ++assembly.nNesting;
        makeUpCSS(m_strSkinRCRoot + QLatin1Char('/') + QFileInfo(file).baseName(), css, assembly);
        --assembly.nNesting;
        --assembly.nDepth;
        if (assembly.bTooDeep)
            return;
    }

    // Symbolic links are not followed: a link back up the tree would recurse
    // for ever.
    QStringList subfolders;
    const QFileInfo framework(folderPrefix + kFrameworkFolder);
    if (framework.isDir() && !framework.isSymLink())
        subfolders << kFrameworkFolder;
    for (const QString& sub :
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted)) {
        if (sub != kFrameworkFolder)
            subfolders << sub;
    }
    ++assembly.nDepth;
    for (const QString& sub : qAsConst(subfolders)) {
        makeUpCSS(folderPrefix + sub, css, assembly);
        if (assembly.bTooDeep)
            break;
    }
    --assembly.nDepth;
}

QString UxResourceMgr::fitUserScreen(QString css, double factor)
{
    const QLatin1String open("{{");
    const QLatin1String close("}}");
    QString result;
    result.reserve(css.size());
    int pos = 0;
    for (;;) {
        const int start = css.indexOf(open, pos);
        const int end = start < 0 ? -1 : css.indexOf(close, start + open.size());
        // No marker, or an opening one that is never closed: the rest stands
        // as written.
        if (end < 0) {
            result += css.midRef(pos);
            break;
        }
        result += css.midRef(pos, start - pos);
        bool ok = false;
        const int number = css.midRef(start + open.size(), end - start - open.size()).toInt(&ok, 10);
        const double scaled = (ok ? number : 0) * factor;
        result += QString::number(static_cast<qlonglong>(scaled));
        pos = end + close.size();
    }
    return result;
}
