#pragma once

// A private installation and framework state for one test, set up by the
// constructor and released by the destructor:
//
//     VtSandbox::Options options;
//     options.initFramework = true;
//     options.skin = QStringLiteral("silver");
//     VtSandbox sandbox(options);
//     QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
//
// - The application folder is a fresh temporary folder, made the framework's
//   application folder for the sandbox's life. It can borrow parts of the
//   built installation (VT_APP_DIR) as links: skins, languages, the shipped
//   product package, the splash files, any other entry by name; a test
//   writes its own fixtures into it
//   with writeFile() (a product folder of its own, say) before the framework
//   singletons are first used.
// - With initFramework the facade starts (Framework::init) and the chosen skin
//   and language are applied; the destructor runs Framework::uninit().
// - The destructor releases every framework singleton that exists, so the
//   next test function starts from nothing; restartResources() and
//   releaseSingletons() do the same in the middle of a test.
//
// HOME and the XDG folders are already private to the test process (see
// tests/run-test.sh); resetSettings() empties the settings store between test
// functions of one process.
//
// Header-only on purpose: a test links one framework layer or the shared
// Framework library, never both, and the sandbox uses whichever it links.
// The shipped product package is registered once per process, so one process
// uses either the shipped product or product fixtures of its own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxsingleinstance.h"

class VtSandbox
{
public:
    struct Options
    {
        bool shippedSkins = true;
        bool shippedLanguages = true;
        bool shippedProduct = true;
        bool shippedSplash = false;
        // More entries of the installation folder to borrow, by name (the
        // libvlc plug-ins in "plugins", say).
        QStringList borrowed;
        // Start the facade (product description, settings, network manager).
        bool initFramework = false;
        // Applied after start-up when not empty (needs initFramework or a
        // resource manager that finds the skin or language).
        QString skin;
        QString language;

        // The facade started, then the skin and the language applied (each
        // one when not empty): the set-up of the window tests.
        static Options framework(const QString& strSkin = QStringLiteral("default"),
            const QString& strLanguage = QStringLiteral("en"))
        {
            Options options;
            options.initFramework = true;
            options.skin = strSkin;
            options.language = strLanguage;
            return options;
        }

        // Nothing borrowed: an empty application folder for a test's own
        // fixtures.
        static Options bare()
        {
            Options options;
            options.shippedSkins = false;
            options.shippedLanguages = false;
            options.shippedProduct = false;
            return options;
        }
    };

    VtSandbox()
        : VtSandbox(Options())
    {
    }

    explicit VtSandbox(const Options& options)
        : m_options(options)
    {
        if (!m_dir.isValid())
            return;
        const QString installed = qEnvironmentVariable("VT_APP_DIR");
        QStringList borrowed;
        if (options.shippedSkins)
            borrowed << QStringLiteral("skin");
        if (options.shippedLanguages)
            borrowed << QStringLiteral("language");
        if (options.shippedProduct)
            borrowed << QStringLiteral("product");
        if (options.shippedSplash) {
            const QStringList splash = QDir(installed).entryList(
                { QStringLiteral("splashscreen*"), QStringLiteral("app*.png") }, QDir::Files);
            borrowed << splash;
        }
        borrowed << options.borrowed;
        for (const QString& name : qAsConst(borrowed)) {
            const QString source = installed + QLatin1Char('/') + name;
            if (!QFileInfo::exists(source) || !QFile::link(source, path(name))) {
                m_error = QStringLiteral("cannot borrow %1 from the installation %2").arg(name, installed);
                return;
            }
        }
        // The web module lies beside the program; web views stay empty
        // without it.
        const QString webModule = installed + QStringLiteral("/libFrameworkWeb.so");
        if (QFileInfo::exists(webModule))
            QFile::link(webModule, path(QStringLiteral("libFrameworkWeb.so")));
        UxApplicationDir::setPathForTesting(m_dir.path());
        m_valid = true;
        if (options.initFramework)
            start();
    }

    ~VtSandbox()
    {
        if (m_started)
            Framework::uninit();
        releaseSingletons();
        UxApplicationDir::setPathForTesting(QString());
    }

    VtSandbox(const VtSandbox&) = delete;
    VtSandbox& operator=(const VtSandbox&) = delete;

    bool isValid() const { return m_valid; }
    // Why the sandbox is not valid.
    QString errorString() const { return m_error; }

    // The sandbox's application folder and paths inside it.
    QString appDir() const { return m_dir.path(); }
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // Writes a file under the application folder, making its folders.
    bool writeFile(const QString& relative, const QByteArray& content) const
    {
        const QString target = path(relative);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        QFile file(target);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    // Starts the facade when the constructor did not (after fixtures are
    // written), then applies the chosen skin and language.
    void start()
    {
        if (m_started || !m_valid)
            return;
        char arg0[] = "vt-test";
        char* argv[] = { arg0, nullptr };
        Framework::init(0, 1, argv);
        m_started = true;
        if (!m_options.language.isEmpty())
            UxResourceMgr::instance()->setCurrentLanguage(m_options.language);
        if (!m_options.skin.isEmpty())
            UxResourceMgr::instance()->setCurrentSkin(m_options.skin);
    }

    // A fresh resource manager over the sandbox's folder, as at the next
    // start: it discovers anew what a test wrote since. The other
    // singletons stay.
    UxResourceMgr* restartResources() const
    {
        UxResourceMgr::release();
        return UxResourceMgr::instance();
    }

    // Releases every framework singleton that exists, so that the next use
    // starts from nothing (the destructor does this too).
    static void releaseSingletons()
    {
        UxSingleInstance::release();
        UxSettings::release();
        UxProductInfo::release();
        UxResourceMgr::release();
    }

    // Empties the settings store of the current product.
    static void resetSettings()
    {
        QSettings store;
        store.clear();
        store.sync();
    }

private:
    Options m_options;
    QTemporaryDir m_dir;
    QString m_error;
    bool m_valid = false;
    bool m_started = false;
};
