// The real program as a user meets it: the host from the installation
// folder with the real player library and libvlc, on this test's own X
// display, driven by real X input (xdotool). A probe preloaded into the
// program tells where the controls are and what they show. One run per
// shipped skin: start, the disc chooser's "Open Folder...", the Blu-ray
// fixture in the folder dialog, the disc's menu over its cover, "Play Movie",
// a chapter, stop and quit by the caption's close button; then the settings
// the run left. Screenshots of each step are left to look at.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTime>
#include <QtTest>

#include "vtscreenshots.h"

namespace {

constexpr int kStepTimeoutMs = 60000;

// Seconds of a "hh:mm:ss" label; -1 for anything else ("--:--:--").
int seconds(const QString& strText)
{
    const QTime time = QTime::fromString(strText, QStringLiteral("hh:mm:ss"));
    return time.isValid() ? QTime(0, 0).secsTo(time) : -1;
}

QPoint centre(const QJsonObject& object)
{
    const QJsonArray rect = object.value(QStringLiteral("rect")).toArray();
    return QPoint(rect.at(0).toInt() + rect.at(2).toInt() / 2, rect.at(1).toInt() + rect.at(3).toInt() / 2);
}

QRect rectOf(const QJsonObject& object)
{
    const QJsonArray rect = object.value(QStringLiteral("rect")).toArray();
    return QRect(rect.at(0).toInt(), rect.at(1).toInt(), rect.at(2).toInt(), rect.at(3).toInt());
}

} // namespace

class TestPlayerRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void playsTheBluRayFixture_data();
    void playsTheBluRayFixture();

private:
    // One question to the probe; an empty object while the program does not
    // answer (not started yet, or busy).
    QJsonObject ask(const QString& strQuestion);
    bool shown(const QString& strQuestion)
    {
        return ask(strQuestion).value(QStringLiteral("visible")).toBool();
    }
    QString text(const QString& strQuestion)
    {
        return ask(strQuestion).value(QStringLiteral("text")).toString();
    }
    QString modalClass() { return ask(QStringLiteral("modal")).value(QStringLiteral("class")).toString(); }
    // Real input through the X server.
    bool xdotool(const QStringList& arguments);
    bool clickAt(const QPoint& point, int nClicks = 1);
    bool click(const QString& strQuestion);
    void shoot(const QString& strName);

    QString m_strSocket;
    QProcess m_program;
    QLocalSocket m_probe;
};

void TestPlayerRun::initTestCase()
{
    QVERIFY2(QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("version") }) == 0,
        "xdotool is missing (bash scripts/setup.sh installs it)");
    QVERIFY(QFileInfo::exists(QStringLiteral(VT_BLURAY_FIXTURE) + QStringLiteral("/BDMV")));
    m_strSocket = qEnvironmentVariable("VT_TEST_TMP", QDir::tempPath()) + QStringLiteral("/vt-player-probe");
}

void TestPlayerRun::cleanup()
{
    m_probe.abort();
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(30000);
    }
}

QJsonObject TestPlayerRun::ask(const QString& strQuestion)
{
    if (m_probe.state() != QLocalSocket::ConnectedState) {
        m_probe.abort();
        m_probe.connectToServer(m_strSocket);
        if (!m_probe.waitForConnected(2000))
            return QJsonObject();
    }
    m_probe.write(strQuestion.toUtf8() + '\n');
    m_probe.flush();
    QByteArray line;
    while (!line.endsWith('\n')) {
        if (!m_probe.waitForReadyRead(10000))
            return QJsonObject();
        line += m_probe.readAll();
    }
    return QJsonDocument::fromJson(line).object();
}

bool TestPlayerRun::xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool TestPlayerRun::clickAt(const QPoint& point, int nClicks)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()) })
        && xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(nClicks),
            QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1") });
}

bool TestPlayerRun::click(const QString& strQuestion)
{
    const QJsonObject object = ask(strQuestion);
    return object.value(QStringLiteral("visible")).toBool() && clickAt(centre(object));
}

void TestPlayerRun::shoot(const QString& strName)
{
    // Give the program a moment to paint what it just reported.
    QTest::qWait(400);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!shot.save(VtScreenshots::path(strName)))
        qWarning("could not write %s", qPrintable(strName));
}

void TestPlayerRun::playsTheBluRayFixture_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestPlayerRun::playsTheBluRayFixture()
{
    QFETCH(QString, skin);
    const QString strConfig
        = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tesmor Software/Vantor.conf");
    QFile::remove(strConfig);
    {
        QSettings settings(strConfig, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Skin"), skin);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VT_PLAYER_PROBE));
    env.insert(QStringLiteral("VT_PROBE_SOCKET"), m_strSocket);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.setProgram(QStringLiteral(VT_HOST_PROGRAM));
    m_program.setWorkingDirectory(QFileInfo(QStringLiteral(VT_HOST_PROGRAM)).path());
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start();
    QVERIFY(m_program.waitForStarted(30000));

    // Started: the skinned main window with its start page.
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("widget btnOpenDisc")), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("class UxSplashScreen")), kStepTimeoutMs);
    const QJsonObject window = ask(QStringLiteral("class MainWindowBase"));
    QCOMPARE(window.value(QStringLiteral("title")).toString(), QStringLiteral("Vantor Blu-ray Player"));
    // The web engine is not started before the window is up; the banner's
    // page brings it in afterwards, its picture standing in until then.
    const QJsonObject webEngine = ask(QStringLiteral("webengine"));
    QVERIFY(webEngine.value(QStringLiteral("found")).toBool());
    QVERIFY(!webEngine.value(QStringLiteral("atMainWindow")).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("widget webView_Local")), kStepTimeoutMs);
    QVERIFY(ask(QStringLiteral("webengine")).value(QStringLiteral("now")).toBool());
    QVERIFY(shown(QStringLiteral("widget frm_Start")));
    QCOMPARE(text(QStringLiteral("widget lblPlayPosition")), QStringLiteral("--:--:--"));
    shoot(QStringLiteral("player_%1_1_start.png").arg(skin));

    // Open Disc: the chooser, then its folder entry opens the folder dialog.
    QVERIFY(click(QStringLiteral("widget btnOpenDisc")));
    QTRY_COMPARE_WITH_TIMEOUT(modalClass(), QStringLiteral("DlgOpenDisc"), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        ask(QStringLiteral("item discListWidget Open Folder...")).value(QStringLiteral("visible")).toBool(),
        kStepTimeoutMs);
    shoot(QStringLiteral("player_%1_2_chooser.png").arg(skin));
    QVERIFY(clickAt(centre(ask(QStringLiteral("item discListWidget Open Folder..."))), 2));
    QTRY_COMPARE_WITH_TIMEOUT(modalClass(), QStringLiteral("QFileDialog"), kStepTimeoutMs);
    QCOMPARE(
        ask(QStringLiteral("modal")).value(QStringLiteral("title")).toString(), QStringLiteral("Open Disc"));
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("widget fileNameEdit")), kStepTimeoutMs);
    QVERIFY(click(QStringLiteral("widget fileNameEdit")));
    QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
        QStringLiteral(VT_BLURAY_FIXTURE) }));
    QTRY_COMPARE_WITH_TIMEOUT(
        text(QStringLiteral("widget fileNameEdit")), QStringLiteral(VT_BLURAY_FIXTURE), kStepTimeoutMs);
    QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));

    // The disc's own menu over its cover, named by the disc's folder.
    QTRY_VERIFY_WITH_TIMEOUT(modalClass().isEmpty(), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("class QBluRayMenu")), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        ask(QStringLiteral("item lstMenuCatalog Play Movie")).value(QStringLiteral("visible")).toBool(),
        kStepTimeoutMs);
    QCOMPARE(text(QStringLiteral("widget lblMeidaName")), QStringLiteral("DISC"));
    QVERIFY(!shown(QStringLiteral("widget frm_Start")));
    shoot(QStringLiteral("player_%1_3_menu.png").arg(skin));
    {
        // The cover is drawn under the lists: the menu is no black area.
        const QRect menu = rectOf(ask(QStringLiteral("class QBluRayMenu")));
        const QImage image = VtScreenshots::grab(menu);
        int nBright = 0;
        int nAll = 0;
        for (int y = 0; y < image.height(); y += 8) {
            for (int x = 0; x < image.width(); x += 8) {
                ++nAll;
                if (qGray(image.pixel(x, y)) > 60)
                    ++nBright;
            }
        }
        QVERIFY2(nBright * 2 > nAll, qPrintable(QStringLiteral("%1 of %2 bright").arg(nBright).arg(nAll)));
    }

    // "Play Movie" plays: the menu goes, the clock moves.
    QVERIFY(clickAt(centre(ask(QStringLiteral("item lstMenuCatalog Play Movie")))));
    QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("class QBluRayMenu")), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("widget btnPause")), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(seconds(text(QStringLiteral("widget lblPlayPosition"))) >= 1, kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(seconds(text(QStringLiteral("widget lblDuration"))) > 60, kStepTimeoutMs);
    shoot(QStringLiteral("player_%1_4_playing.png").arg(skin));

    // A chapter chosen in the menu: its start is the time from now on.
    QVERIFY(click(QStringLiteral("widget btnNavPanel")));
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("class QBluRayMenu")), kStepTimeoutMs);
    QVERIFY(clickAt(centre(ask(QStringLiteral("item lstMenuCatalog Chapter")))));
    QTRY_VERIFY_WITH_TIMEOUT(
        ask(QStringLiteral("item lstMenuSubItems 3. 00:01:00")).value(QStringLiteral("visible")).toBool(),
        kStepTimeoutMs);
    shoot(QStringLiteral("player_%1_5_chapters.png").arg(skin));
    QVERIFY(clickAt(centre(ask(QStringLiteral("item lstMenuSubItems 3. 00:01:00")))));
    QTRY_VERIFY_WITH_TIMEOUT(!shown(QStringLiteral("class QBluRayMenu")), kStepTimeoutMs);
    QTRY_VERIFY2_WITH_TIMEOUT(seconds(text(QStringLiteral("widget lblPlayPosition"))) >= 60,
        qPrintable(QStringLiteral("at %1, pause button %2")
                       .arg(text(QStringLiteral("widget lblPlayPosition")))
                       .arg(shown(QStringLiteral("widget btnPause")))),
        kStepTimeoutMs);
    shoot(QStringLiteral("player_%1_6_chapter3.png").arg(skin));

    // Stop: back to the start page.
    QVERIFY(click(QStringLiteral("widget btnStop")));
    QTRY_COMPARE_WITH_TIMEOUT(
        text(QStringLiteral("widget lblPlayPosition")), QStringLiteral("--:--:--"), kStepTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("widget frm_Start")), kStepTimeoutMs);

    // Quit by the caption's close button.
    QVERIFY(click(QStringLiteral("in UxWinTitleBar btnClose")));
    QVERIFY(m_program.waitForFinished(kStepTimeoutMs));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);

    // What the run left in the settings.
    QSettings settings(strConfig, QSettings::IniFormat);
    const QString strRoot = QStringLiteral(VT_BLURAY_FIXTURE) + QLatin1Char('/');
    QCOMPARE(settings.value(QStringLiteral("Edit/LastDiscFilePath")).toString(), strRoot);
    QCOMPARE(settings.value(QStringLiteral("RecentFile/strFile_0")).toString(), strRoot);
    QVERIFY(!settings.value(QStringLiteral("Application/geometry")).toByteArray().isEmpty());
    QVERIFY(settings.contains(QStringLiteral("Preview/volume")));
    QCOMPARE(settings.value(QStringLiteral("Skin")).toString(), skin);
}

QTEST_MAIN(TestPlayerRun)
#include "tst_playerrun.moc"
