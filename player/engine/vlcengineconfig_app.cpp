/*
 * Answers the engine's configuration questions from the settings store, the product description
 * and the application folder. The class is private to this file and is reached through
 * createApplicationConfig(), which hands it out as the abstract interface. It holds no state of
 * its own, and the numeric settings go through intParam().
 */
#include "vlcengineconfig.h"

#include <QDir>
#include <QVariant>

#include "uxapplicationdir.h"
#include "uxproductinfo.h"
#include "uxsettings.h"

namespace {

// Reads the stores on every call, so a changed setting applies to the next open.
class ApplicationConfig final : public VlcEngineConfig
{
public:
    QString language() const override
    {
        return UxSettings::instance()->currentLanguage(UxProductInfo::instance()->defaultLanguage());
    }
    int outputLog() const override { return intParam("Debug/OutputLog", 0); }
    int noFfmpegHurryUp() const override { return intParam("Play/NoFfmpegHurryUp", 0); }
    QString noEnableVc1HurryUp() const override
    {
        return UxProductInfo::instance()->extendParam(QStringLiteral("noEnableVc1HurryUp"));
    }
    int discCaching() const override
    {
        // The Windows XP default of 3000 cannot apply here.
        return intParam("Play/DiscCaching", 300);
    }
    QString productNativeName() const override { return UxProductInfo::instance()->productNativeName(); }
    QString productVersion() const override { return UxProductInfo::instance()->productVersion(); }
    QString tempDir() const override
    {
        const QString dir = UxSettings::instance()->outputTempDir();
        // Creates the folder with its parents, so one deleted since the last call is back before
        // it is used.
        QDir().mkpath(dir);
        return dir;
    }
    QString pluginDir() const override { return UxApplicationDir::path() + QLatin1String("/plugins"); }
    QString logFile() const override
    {
#ifdef Q_OS_WIN
        return QStringLiteral("C:/Tesmor_Test/mp_log.txt");
#else
        return QDir::homePath() + QLatin1String("/Tesmor_Test/mp_log.txt");
#endif
    }

private:
    // A stored value that is no number reads as 0, not as defaultValue, because toInt() falls back
    // to 0.
    static int intParam(const char* key, int defaultValue)
    {
        return UxSettings::instance()->applicationParam(QLatin1String(key), defaultValue).toInt();
    }
};

} // namespace

// Each call makes a new object, which the caller owns.
VlcEngineConfig* VlcEngineConfig::createApplicationConfig() { return new ApplicationConfig; }
