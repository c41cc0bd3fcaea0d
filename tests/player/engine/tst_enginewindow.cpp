// Real libvlc drawing into the video surface's native render window on a
// real X display: the picture arrives, every playback after a stop gets a
// fresh window, and a second open keeps drawing into the first.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "enginetestsupport.h"
#include "videohost.h"
#include "vlcvideowidget.h"
#include "vtsandbox.h"

using namespace EngineTest;

namespace {

// Share of pixels that are clearly not black.
double litShare(const QImage& image)
{
    if (image.isNull())
        return 0;
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            if (qGray(image.pixel(x, y)) > 40)
                ++lit;
        }
    }
    // Whole steps of 4 pixels, as the loops above sample them.
    const int samples = ((image.width() + 3) / 4) * ((image.height() + 3) / 4);
    return double(lit) / double(samples);
}

} // namespace

class TestEngineWindow : public QObject
{
    Q_OBJECT

private slots:
    void drawsIntoRenderWindow();
    void applicationEngine();
    void clicksOnTheVideo();
    void fullScreenKeysOnTheVideo();
};

void TestEngineWindow::drawsIntoRenderWindow()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    VideoHost host(QSize(640, 360));
    QVERIFY(host.exposed());
    VlcVideoWidget* video = host.video;

    // A real video output on the display; sound stays silent.
    auto config = std::make_unique<FakeEngineConfig>();
    config->plugins = QString::fromLocal8Bit(qgetenv("VT_APP_DIR")) + QStringLiteral("/plugins");
    config->tempFolder = temp.path();
    QVlcPlayer player(std::unique_ptr<VlcApi>(VlcApi::createLibVlc({ QByteArrayLiteral("--aout=dummy") })),
        std::move(config));
    player.setVideoWidget(video);
    QCOMPARE(video->player(), &player);

    QSignalSpy time(&player, &QVlcPlayer::timeChanged);
    player.openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QWidget* first = video->renderWindow();
    QVERIFY(first);
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty() && time.last().first().toFloat() > 1.0f, 15000);
    // Hold the picture: on a busy machine the short clip could end while the
    // screen is still being read.
    player.pause();
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), int(QVlcPlayer::PlayState_Paused), 15000);

    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = host.window.screen()->grabWindow(host.window.winId()).toImage(), litShare(shot) > 0.3),
        10000);
    // Kept beside the build for a look by eye.
    shot.save(QString::fromLocal8Bit(qgetenv("VT_BINARY_DIR")) + QStringLiteral("/tests/engine_window.png"));

    // A second open without a stop keeps the window libvlc draws into.
    player.openFile(VtFixtures::path(QStringLiteral("media/tracks.mkv")));
    QCOMPARE(video->renderWindow(), first);
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), int(QVlcPlayer::PlayState_Playing), 15000);

    const WId firstHandle = first->winId();
    player.stop();
    QVERIFY(!video->renderWindow());
    player.play();
    QWidget* second = video->renderWindow();
    QVERIFY(second);
    QVERIFY(second->winId() != firstHandle);
    QTRY_COMPARE_WITH_TIMEOUT(player.state(), int(QVlcPlayer::PlayState_Playing), 15000);
    player.stop();
}

void TestEngineWindow::applicationEngine()
{
    // The engine as the application builds it: its settings from the store,
    // its own option list and the plug-ins of the installation folder.
    VtSandbox::Options options;
    options.borrowed << QStringLiteral("plugins");
    VtSandbox sandbox(options);
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    VideoHost host(QSize(320, 180));
    QVERIFY(host.exposed());
    VlcVideoWidget* video = host.video;
    {
        QVlcPlayer player;
        player.setVideoWidget(video);
        QSignalSpy time(&player, &QVlcPlayer::timeChanged);
        player.openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), int(QVlcPlayer::PlayState_Playing), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty(), 15000);
        player.stop();
    }
}

namespace {

// The deepest window under the render window (libvlc may draw into a child).
Window deepestChild(Display* display, Window window)
{
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count) || count == 0) {
            if (children)
                XFree(children);
            return window;
        }
        window = children[count - 1];
        XFree(children);
    }
}

void sendButton(Display* display, Window window, unsigned button)
{
    for (int type : { ButtonPress, ButtonRelease }) {
        XEvent event {};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.button = button;
        event.xbutton.x = 10;
        event.xbutton.y = 10;
        event.xbutton.same_screen = True;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XFlush(display);
}

} // namespace

void sendKey(Display* display, Window window, KeySym key)
{
    for (int type : { KeyPress, KeyRelease }) {
        XEvent event {};
        event.xkey.type = type;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.keycode = XKeysymToKeycode(display, key);
        event.xkey.same_screen = True;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
    XFlush(display);
}

void TestEngineWindow::clicksOnTheVideo()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    VideoHost host(QSize(320, 180));
    QVERIFY(host.exposed());
    VlcVideoWidget* video = host.video;
    auto player = makePlayer(temp.path(), false);
    player->setVideoWidget(video);
    QSignalSpy popup(player.get(), &QVlcPlayer::popupContextMenu);
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty(), 15000);

    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    const Window target = deepestChild(display, Window(video->renderWindow()->winId()));
    sendButton(display, target, 3);
    const bool seen = popup.wait(5000);
    XCloseDisplay(display);
    // libvlc does not see the click; the engine relays the widget's report.
    QVERIFY(seen);
    QCOMPARE(popup.size(), 1);
    QCOMPARE(popup.first().first().toBool(), true);
    player->stop();
}

void TestEngineWindow::fullScreenKeysOnTheVideo()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    VideoHost host(QSize(320, 180));
    QVERIFY(host.exposed());
    VlcVideoWidget* video = host.video;
    auto player = makePlayer(temp.path(), false);
    player->setVideoWidget(video);
    // The window answers the engine's request, as the player's main window does.
    QObject::connect(player.get(), &QVlcPlayer::toggleFullscreen, video, &VlcVideoWidget::toggleFullscreen);
    QSignalSpy toggles(player.get(), &QVlcPlayer::toggleFullscreen);
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty(), 15000);
    player->pause();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Paused), 15000);

    // The surface changes mode once the X server (or a window manager) has
    // answered; each step waits for that, and for the keyboard.
    const auto settled = [&](bool bFullScreen) {
        return QTest::qWaitFor(
                   [&] { return !video->isFullscreenChanging() && video->isFullScreen() == bFullScreen; },
                   15000)
            && QTest::qWaitFor([&] { return QGuiApplication::focusWindow() != nullptr; }, 15000);
    };
    video->toggleFullscreen();
    QVERIFY(settled(true));
    QVERIFY(QTest::qWaitForWindowActive(video));
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    // libvlc does not see the keys over its window; the video surface does.
    sendKey(display, deepestChild(display, Window(video->renderWindow()->winId())), XK_f);
    const bool leftByF = toggles.wait(15000) && settled(false);
    video->toggleFullscreen();
    const bool active = settled(true) && QTest::qWaitForWindowActive(video);
    sendKey(display, deepestChild(display, Window(video->renderWindow()->winId())), XK_Escape);
    const bool leftByEscape = toggles.wait(15000) && settled(false);
    XCloseDisplay(display);
    QVERIFY(leftByF);
    QVERIFY(active);
    QVERIFY(leftByEscape);
    QCOMPARE(toggles.size(), 2);
    player->stop();
}

int main(int argc, char** argv)
{
    // libvlc's video output talks to the display from its own threads.
    XInitThreads();
    QApplication app(argc, argv);
    TestEngineWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginewindow.moc"
