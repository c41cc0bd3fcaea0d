#pragma once

// One main window on a scripted libvlc, in a sandbox with a product of the
// test's own: its parameters (file and disc input on by default), the
// settings the window reads at construction, and helpers that take a medium
// through the engine's states as libvlc would report them.
//
//     MainWindowRig rig;
//     rig.setParam("enableDVDInput", "1");      // before build()
//     QVERIFY(rig.build());
//     QVERIFY(rig.playFile(rig.mediaFile("a.mp4"), 5000));

#include <functional>
#include <memory>
#include <thread>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vlc/vlc.h>

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "mainwindow.h"
#include "mainwindowbase.h"
#include "qvlcplayer.h"
#include "uxsettings.h"
#include "vtsandbox.h"

class MainWindowRig
{
public:
    MainWindowRig()
    {
        m_params = {
            { QStringLiteral("enableVideoInput"), QStringLiteral("1") },
            { QStringLiteral("enableBDInput"), QStringLiteral("1") },
            { QStringLiteral("enableDVDInput"), QStringLiteral("0") },
        };
        m_options.shippedProduct = false;
        m_options.shippedSkins = false;
        m_options.language = QStringLiteral("en");
    }

    ~MainWindowRig()
    {
        // A host owns its main window.
        if (host)
            (void)window.release();
        host.reset();
        window.reset();
        m_sandbox.reset();
    }

    MainWindowRig(const MainWindowRig&) = delete;
    MainWindowRig& operator=(const MainWindowRig&) = delete;

    // Before build().
    void setParam(const QString& strName, const QString& strValue) { m_params[strName] = strValue; }
    void removeParam(const QString& strName) { m_params.remove(strName); }
    void setHomePage(const QString& strHomePage) { m_strHomePage = strHomePage; }
    VtSandbox::Options& options() { return m_options; }
    // A shipped skin and a language, for windows that are looked at.
    void useShippedSkin(const QString& strSkin, const QString& strLanguage = QStringLiteral("en"))
    {
        m_options.shippedSkins = true;
        m_options.skin = strSkin;
        m_options.language = strLanguage;
    }
    // Runs when the product is written, before the framework starts
    // (installation fixtures).
    std::function<void()> beforeStart;
    // Runs after the framework started, before the window is made (settings).
    std::function<void()> beforeWindow;

    // The sandbox, the product and the framework, then the window; with
    // bInHost, the main window inside the player's host window, as the
    // program shows it (window then points into host).
    bool build(bool bInHost = false)
    {
        VtSandbox::resetSettings();
        VtSandbox::Options options = m_options;
        options.initFramework = false;
        m_sandbox = std::make_unique<VtSandbox>(options);
        if (!m_sandbox->isValid() || !m_media.isValid())
            return fail(QStringLiteral("no sandbox: ") + m_sandbox->errorString());
        if (!writeProduct())
            return fail(QStringLiteral("cannot write the product"));
        if (beforeStart)
            beforeStart();
        m_sandbox->start();
        if (beforeWindow)
            beforeWindow();
        const MainWindow::PlayerFactory makePlayer = [this](QObject* parent) {
            auto api = std::make_unique<FakeVlcApi>();
            fake = api.get();
            auto config = std::make_unique<FakeEngineConfig>();
            // The engine's snapshot passes through a file of its own.
            config->tempFolder = m_media.path();
            return new QVlcPlayer(std::move(api), std::move(config), parent);
        };
        if (bInHost) {
            host = std::make_unique<MainWindowBase>(makePlayer, nullptr);
            window.reset(host->client());
        } else {
            window = std::make_unique<MainWindow>(makePlayer, nullptr);
        }
        player = window->getVlcPlayer();
        return fake != nullptr;
    }

    QString error() const { return m_strError; }
    VtSandbox& sandbox() { return *m_sandbox; }

    // A file of that name in the rig's media folder (the scripted libvlc
    // reads nothing, the window only asks that it exists).
    QString mediaFile(const QString& strName)
    {
        const QString strPath = m_media.path() + QLatin1Char('/') + strName;
        QFile file(strPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("media");
        return strPath;
    }
    // A Blu-ray folder: a folder holding BDMV.
    QString discFolder(const QString& strName)
    {
        const QString strPath = m_media.path() + QLatin1Char('/') + strName;
        QDir().mkpath(strPath + QStringLiteral("/BDMV/STREAM"));
        return strPath;
    }

    // Sends a libvlc event from a thread of its own, as libvlc's event
    // thread does.
    void event(int type, qint64 value = 0)
    {
        std::thread thread([this, type, value] { fake->sendEvent(type, value); });
        thread.join();
    }

    // Opens the path and takes it to the opening state.
    bool open(const QString& strPath)
    {
        // The engine asks libvlc from its command thread; only once libvlc
        // was asked to play do its events belong to the new medium.
        const int nFrom = fake->callCount();
        window->openFileByName(strPath);
        if (!fake->waitForCall(QStringLiteral("play"), nFrom))
            return fail(QStringLiteral("libvlc was not asked to play"));
        event(libvlc_MediaPlayerOpening);
        return QTest::qWaitFor([this] { return openingShown(); }, 10000);
    }

    // Opens the path with the tracks given and takes it to playing: length,
    // libvlc's clock moving (the engine's start phase ends), the tracks read
    // at the first time report.
    bool play(const QString& strPath, qint64 nLengthMs, bool bVideo = true, bool bAudio = true,
        bool bSubtitles = false)
    {
        fake->setTracks(VlcApi::Video,
            bVideo ? QList<VlcApi::TrackDescription> { { -1, QStringLiteral("Disable") },
                { 0, QStringLiteral("v") } }
                   : QList<VlcApi::TrackDescription> {});
        fake->setTracks(VlcApi::Audio,
            bAudio ? QList<VlcApi::TrackDescription> { { -1, QStringLiteral("Disable") },
                { 1, QStringLiteral("a") } }
                   : QList<VlcApi::TrackDescription> {});
        fake->setTracks(VlcApi::Subtitle,
            bSubtitles ? QList<VlcApi::TrackDescription> { { -1, QStringLiteral("Disable") },
                { 2, QStringLiteral("s") } }
                       : QList<VlcApi::TrackDescription> {});
        fake->setVideoSize(bVideo ? QSize(640, 360) : QSize());
        fake->currentTime = 0;
        if (!open(strPath))
            return fail(QStringLiteral("no opening state"));
        event(libvlc_MediaPlayerLengthChanged, nLengthMs);
        fake->currentTime = 200;
        if (!QTest::qWaitFor([this] { return player->state() == QVlcPlayer::PlayState_Playing; }, 10000))
            return fail(QStringLiteral("the engine did not reach playing"));
        QSignalSpy tracks(player, &QVlcPlayer::trackInfoChanged);
        event(libvlc_MediaPlayerTimeChanged, 200);
        if (!tracks.wait(10000) && tracks.isEmpty())
            return fail(QStringLiteral("no track report"));
        return QTest::qWaitFor([this] { return playingShown(); }, 10000)
            || fail(QStringLiteral("the window does not show playing"));
    }

    // libvlc's clock moves; the engine's poll reports the new time.
    bool reportTime(qint64 nMs)
    {
        QSignalSpy times(player, &QVlcPlayer::timeChanged);
        fake->currentTime = nMs;
        return times.wait(10000) || !times.isEmpty();
    }

    bool openingShown() const
    {
        return player->state() == QVlcPlayer::PlayState_Opening && widget("frm_Start")->isHidden();
    }
    bool playingShown() const
    {
        return player->state() == QVlcPlayer::PlayState_Playing && !widget("btnPause")->isHidden();
    }
    // A widget of the main form by name.
    QWidget* widget(const char* name) const { return window->findChild<QWidget*>(QLatin1String(name)); }

    std::unique_ptr<MainWindowBase> host;
    std::unique_ptr<MainWindow> window;
    FakeVlcApi* fake = nullptr;
    QVlcPlayer* player = nullptr;

private:
    bool fail(const QString& strWhy)
    {
        m_strError = strWhy;
        return false;
    }

    bool writeProduct()
    {
        QFile shipped(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/product/product.xml"));
        if (!shipped.open(QIODevice::ReadOnly))
            return false;
        QString product = QString::fromUtf8(shipped.readAll());
        if (!m_strHomePage.isNull()) {
            static const QRegularExpression homePage(QStringLiteral("<HomePage>[^<]*</HomePage>"));
            product.replace(
                homePage, QStringLiteral("<HomePage>%1</HomePage>").arg(m_strHomePage.toHtmlEscaped()));
        }
        QString extend = QStringLiteral("<ProductExtendInfo>");
        for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
            extend += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>")
                          .arg(it.key().toHtmlEscaped(), it.value().toHtmlEscaped());
        extend += QStringLiteral("</ProductExtendInfo>");
        return m_sandbox->writeFile(QStringLiteral("product/product.xml"), product.toUtf8())
            && m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), extend.toUtf8());
    }

    VtSandbox::Options m_options;
    QMap<QString, QString> m_params;
    QString m_strHomePage;
    std::unique_ptr<VtSandbox> m_sandbox;
    QTemporaryDir m_media;
    QString m_strError;
};
