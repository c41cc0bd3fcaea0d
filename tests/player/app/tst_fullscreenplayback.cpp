// The main window with the real engine on a real X display: a playing file
// goes to full screen and back and keeps playing into the same render
// window, the control bar comes up over the full-screen video in both
// shipped skins, and a snapshot file of the video's size appears.
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "formcontrolpanel.h"
#include "mainwindow.h"
#include "qvlcplayer.h"
#include "uxsettings.h"
#include "vlcvideowidget.h"
#include "vtfixtures.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

// Last: Xlib's macros would break the Qt headers.
#include <X11/Xlib.h>

namespace {

// Named for the skin, the screen factor and the window manager, if any.
QString screenshotPath(const QString& what, const QString& skin)
{
    const QString wm = qEnvironmentVariable("VT_TEST_WM");
    return VtScreenshots::path(QStringLiteral("fullscreen_%1_%2_dpi%3%4.png")
                                   .arg(what, skin, qEnvironmentVariable("QT_FONT_DPI"),
                                       wm.isEmpty() ? QString() : QLatin1Char('_') + wm));
}

// Share of sampled pixels that are clearly not black.
double litShare(const QImage& image)
{
    int lit = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            ++all;
            if (qGray(image.pixel(x, y)) > 40)
                ++lit;
        }
    }
    return all ? double(lit) / all : 0;
}

QImage grabScreen(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// The engine's clock moves on by more than half a second from now.
bool timeMoves(QVlcPlayer* player, QSignalSpy& times)
{
    const float from = times.isEmpty() ? 0.0f : times.last().first().toFloat();
    return QTest::qWaitFor(
               [&] { return !times.isEmpty() && times.last().first().toFloat() > from + 0.5f; }, 20000)
        && player->state() == QVlcPlayer::PlayState_Playing;
}

} // namespace

class TestFullScreenPlayback : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenAndBack_data();
    void fullScreenAndBack();
};

void TestFullScreenPlayback::fullScreenAndBack_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestFullScreenPlayback::fullScreenAndBack()
{
    QFETCH(QString, skin);
    VtSandbox::resetSettings();
    VtSandbox::Options options;
    // The installed banner too, which the bar's strip mirrors.
    options.borrowed << QStringLiteral("plugins") << QStringLiteral("ads");
    options.initFramework = true;
    options.skin = skin;
    options.language = QStringLiteral("en");
    VtSandbox sandbox(options);
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QTemporaryDir snaps;
    QVERIFY(snaps.isValid());
    UxSettings::instance()->setSnapshotDir(snaps.path());
    UxSettings::instance()->setSnapshotFormat(QStringLiteral("PNG"));

    MainWindow window;
    window.resize(1000, 720);
    window.move(30, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVlcPlayer* player = window.getVlcPlayer();
    VlcVideoWidget* video = window.form()->videoWidget;
    FormControlPanel* panel = window.controlPanel();
    Ui::FormControlPanel* bar = panel->form();
    QSignalSpy times(player, &QVlcPlayer::timeChanged);

    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Playing), 20000);
    QVERIFY(timeMoves(player, times));
    QTRY_VERIFY_WITH_TIMEOUT(window.form()->btnFullScreen->isEnabled(), 10000);
    QWidget* render = video->renderWindow();
    QVERIFY(render);
    const WId handle = render->winId();

    // Full screen: the video covers the screen and goes on in the same
    // native window.
    window.form()->btnFullScreen->click();
    QVERIFY(window.isFullScreenMode());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTRY_COMPARE_WITH_TIMEOUT(QRect(video->mapToGlobal(QPoint(0, 0)), video->size()), screen, 10000);
    QVERIFY(timeMoves(player, times));
    QCOMPARE(video->renderWindow(), render);
    QCOMPARE(render->winId(), handle);
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT((shot = grabScreen(screen), litShare(shot) > 0.5), 15000);

    // Held still for the look and the snapshot.
    bar->btnPause->click();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Paused), 15000);
    // The engine's report reaches the window after its state has changed.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->btnPlay->isHidden() && bar->btnPause->isHidden(), 15000);

    QCursor::setPos(screen.center().x(), screen.bottom());
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    QCOMPARE(panel->geometry().bottom(), screen.bottom());
    QCOMPARE(panel->width(), screen.width());
    // The bar is drawn over the video, and the video goes on above it.
    const QRect above(0, 0, screen.width(), panel->geometry().top());
    QTRY_VERIFY_WITH_TIMEOUT((shot = grabScreen(panel->geometry()), litShare(shot) > 0.2), 10000);
    QVERIFY(litShare(grabScreen(above)) > 0.5);
    QVERIFY(grabScreen(screen).save(screenshotPath(QStringLiteral("bar"), skin)));

    // A snapshot of the paused picture, at the video's own size.
    bar->btnSnapshot->click();
    QStringList files;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(files = QDir(snaps.path()).entryList({ QStringLiteral("*.PNG") }, QDir::Files)).isEmpty(), 15000);
    QCOMPARE(files.size(), 1);
    QImageReader reader(snaps.filePath(files.first()));
    QCOMPARE(reader.size(), player->videoSize());
    QCOMPARE(reader.size(), QSize(640, 360));

    // Back to the window: playing on in the same native window.
    player->play();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Playing), 15000);
    bar->btnRestore->click();
    QVERIFY(!window.isFullScreenMode());
    QVERIFY(panel->isHidden());
    // Back in the window once a window manager has let go of it.
    QTRY_VERIFY_WITH_TIMEOUT(!video->isWindow() && !video->isFullscreenChanging(), 20000);
    QVERIFY(timeMoves(player, times));
    QCOMPARE(video->renderWindow(), render);
    QCOMPARE(render->winId(), handle);
    // The whole picture in its place, at the size the window's layout gives
    // it once it is back.
    QRect inWindow;
    QTRY_VERIFY_WITH_TIMEOUT(
        (inWindow = QRect(video->mapToGlobal(QPoint(0, 0)), video->size())).width() < screen.width()
            && inWindow == QRect(render->mapToGlobal(QPoint(0, 0)), render->size()),
        15000);
    QTRY_VERIFY_WITH_TIMEOUT((shot = grabScreen(inWindow), litShare(shot) > 0.5), 15000);
    // The window around it on the screen.
    QVERIFY(screen.contains(window.frameGeometry()));
    QVERIFY(grabScreen(screen).save(screenshotPath(QStringLiteral("back"), skin)));

    player->stop();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Stopped), 15000);
}

int main(int argc, char** argv)
{
    // libvlc's video output talks to the display from its own threads.
    XInitThreads();
    QApplication app(argc, argv);
    TestFullScreenPlayback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fullscreenplayback.moc"
