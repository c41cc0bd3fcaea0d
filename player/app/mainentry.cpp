#include "mainentry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QString>
#include <QTimer>

#include "framework.h"
#include "mainwindowbase.h"
#include "platform/uxquitsignals.h"
#include "runnotices.h"
#include "uxcopyright.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxsingleinstance.h"
#include "uxsplashscreen.h"

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Vantor_Main", text); }

// The lines are built with one multi-argument arg(), so a colour or a
// version holding "%2" is shown as it is, never filled in again.
QString messageLine(const UxSplashScreen& splash, const QString& strText)
{
    return QStringLiteral("<font color = %1>%2</font>").arg(splash.MessageColor(), strText);
}

QString copyrightLine(const UxSplashScreen& splash)
{
    return QStringLiteral("<font color = %1>%2</font>").arg(splash.CopyRightColor(), UxCopyright::notice());
}

// The bold tag stays open, as the line has always been written.
QString versionLine(const UxSplashScreen& splash)
{
    return QStringLiteral("<b><font color = %1>%2 %3</font>")
        .arg(splash.VersionColor(), tr("Version:"), UxProductInfo::instance()->productVersion());
}

// A run that may not go on gives up the guard and the framework.
int stopEarly()
{
    UxSingleInstance::release();
    Framework::uninit();
    return 0;
}

// A quit the desktop asked for with a signal: the window closes as the
// user's close would (stopping playback and saving the close-time values),
// then every event loop ends, a dialog's too. Asked for before the main
// loop runs, it waits for the loop.
class QuitOnSignal final
{
public:
    void ask(int nSignal)
    {
        if (m_nSignal == 0)
            m_nSignal = nSignal;
        quitIfReady();
    }
    void setWindow(MainWindowBase* pWindow, RunNotices* pNotices)
    {
        m_pWindow = pWindow;
        m_pNotices = pNotices;
    }
    void loopStarted()
    {
        m_bLoopRunning = true;
        quitIfReady();
    }

private:
    void quitIfReady()
    {
        if (m_nSignal == 0 || !m_bLoopRunning || !m_pWindow || m_bQuitting)
            return;
        m_bQuitting = true;
        qDebug() << "main_entry: quitting on signal" << m_nSignal;
        // Nobody is there to answer a box now.
        m_pNotices->setQuiet(true);
        m_pWindow->close();
        QCoreApplication::quit();
    }

    MainWindowBase* m_pWindow = nullptr;
    RunNotices* m_pNotices = nullptr;
    int m_nSignal = 0;
    bool m_bLoopRunning = false;
    bool m_bQuitting = false;
};

} // namespace

int main_entry(int argc, char** argv)
{
    // Caught from the first moment, so a logout or Ctrl+C during start-up
    // still ends the run through its saving.
    QuitOnSignal quit;
    UxQuitSignals quitSignals;
    QObject::connect(
        &quitSignals, &UxQuitSignals::quitRequested, [&quit](int nSignal) { quit.ask(nSignal); });

    Framework::init(0, argc, argv);

    UxSingleInstance* guard = UxSingleInstance::instance();
    if (!guard->isAppRunnabled())
        return stopEarly();

    // Read before any language is set, so only the product's global value counts.
    const QString strAboutIcon = UxProductInfo::instance()->extendParam(QStringLiteral("isAboutIconShow"));
    if (!strAboutIcon.isEmpty() && strAboutIcon.toInt(nullptr, 10) == 0)
        Framework::setAboutIcnShow(false);

    const QIcon icon(UxResourceMgr::applicationIconPath());
    QApplication::setWindowIcon(icon);

    const QString strLanguage
        = UxSettings::instance()->currentLanguage(UxProductInfo::instance()->defaultLanguage());
    UxResourceMgr::instance()->setCurrentLanguage(strLanguage);

    if (!Framework::forceUpdatedCheck(nullptr))
        return stopEarly();

    int nResult = 0;
    {
        UxSplashScreen splash(nullptr);
        splash.setBackgroundImage(UxResourceMgr::splashScreenImagePath(strLanguage));
        splash.show();
        splash.showMessage(messageLine(splash, tr("Loading language...")));
        QCoreApplication::processEvents();
        splash.showCopyRigth(copyrightLine(splash));
        splash.showVersion(versionLine(splash));
        splash.showMessage(messageLine(splash, tr("Framework initializing...")));
        QCoreApplication::processEvents();
        splash.showMessage(messageLine(splash, tr("Loading skin...")));

        UxResourceMgr::instance()->setCurrentSkin(
            UxSettings::instance()->currentSkin(UxProductInfo::instance()->defaultSkin()));
        QCoreApplication::processEvents();
        splash.showMessage(messageLine(splash, tr("Preparing main window...")));

        MainWindowBase window(nullptr);
        window.setLargeIcon(UxResourceMgr::applicationLargeIconPath());
        window.loadDefaultWindowPos(0, 0);
        window.show();
        guard->setTopLevelWidget(&window);
        splash.finish(&window);

        Framework::startService(false);

        RunNotices notices(&window);
        quit.setWindow(&window, &notices);

        QCoreApplication::processEvents();
        // Told from inside the main loop, so that a quit asked for while a
        // box is open ends the main loop too.
        QTimer::singleShot(0, &window, [&notices, &quit] {
            quit.loopStarted();
            notices.tellAtStart();
        });
        nResult = QApplication::exec();

        // A loop ended without closing the window (the application told to
        // quit) still keeps volume, recent files and the deinterlace mode,
        // while the settings are there; after a close this finds them
        // stored and writes nothing.
        {
            const UxSettingsBatch batch;
            window.saveStateIfNotClosed();
            window.saveWindowPos();
        }
        UxSingleInstance::release();
        Framework::uninit();
    }
    return nResult;
}
