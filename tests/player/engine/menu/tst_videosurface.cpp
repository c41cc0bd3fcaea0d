/*
 * Drives the video widget, the aspect-fit calculation and the audio widget from outside and checks
 * what they report. Input is either played through QTest or built as an event and sent directly,
 * where the test must see if the widget accepted it; signal spies then count the reports. Pictures
 * are checked by grabbing the widget and reading single pixels. Only the relay test needs engines,
 * and these run on fakes. The tests share a sandbox folder, and the audio picture written there
 * must be gone again before the test that expects none.
 */
#include <memory>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "aspectfit.h"
#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "qvlcplayer.h"
#include "uxresourcemgr.h"
#include "vlcaudiowidget.h"
#include "vlcvideowidget.h"
#include "vtsandbox.h"

namespace {

// Records the keys that reach it from its child.
class KeyHost final : public QWidget
{
public:
    // Qt hands a key on to the parent only if the child did not accept it, so a key listed here
    // was left alone by the video widget.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Counts Qt's warnings while it lives.
class WarningCount final
{
public:
    // The message handler is global, so only one counter may live at a time; a new one starts
    // again from zero.
    WarningCount()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCount::handle);
    }
    // Runs on an early return from a failed check too, so the previous handler is put back in
    // either case.
    ~WarningCount() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(WarningCount)
    int count() const { return s_count; }

private:
    // Messages of all types end here and are not printed while the counter lives; only warnings
    // are counted.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++s_count;
    }
    // Static because a Qt message handler is a plain function that receives no pointer to an
    // object.
    static inline int s_count = 0;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// The video surface and the audio picture, with the engine behind its libvlc
// seam where a relay to the engine is checked.
class TestVideoSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void renderWindowLifecycle();
    void escapeOnlyLeavesFullScreen();
    void wheelDirection_data();
    void wheelDirection();
    void mouseReports();
    void fullScreenToggleAndMouseHiding();

    void aspectFit_data();
    void aspectFit();
    void audioPictureScaled_data();
    void audioPictureScaled();
    void audioWidgetBlackWithoutPicture();
    void audioWidgetRelaysToEngine();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestVideoSurface::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // QImage::save creates no folders, so the one that audioPictureScaled writes to has to exist
    // beforehand.
    QVERIFY(QDir().mkpath(m_sandbox->path(QStringLiteral("product"))));
}

void TestVideoSurface::cleanupTestCase() { m_sandbox.reset(); }

// Walks one widget through the states of its render window: created, refused a second time,
// released, created again, taken, and created and taken once more.
void TestVideoSurface::renderWindowLifecycle()
{
    VlcVideoWidget video;
    video.resize(320, 180);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QCOMPARE(video.palette().color(QPalette::Window), QColor(Qt::black));

    const WId first = video.createRenderWindow();
    QVERIFY(first != 0);
    // Becomes null when the window is deleted, which is how the test tells deletion from mere
    // detachment.
    QPointer<QWidget> window = video.renderWindow();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &video);
    QVERIFY(window->testAttribute(Qt::WA_PaintOnScreen));
    {
        // Qt paints nothing there, and says nothing about it on an expose.
        QTRY_VERIFY(window->isVisible());
        // Counting starts only once the window is visible: repaint() does nothing on a hidden
        // widget, and the zero would prove nothing.
        WarningCount warnings;
        window->repaint();
        QCOMPARE(warnings.count(), 0);
    }
    QVERIFY(window->autoFillBackground());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::black));

    // A second open without a stop keeps the first window.
    QCOMPARE(video.createRenderWindow(), WId(0));
    // The refused call returned 0 and must leave the existing window in place.
    QCOMPARE(video.renderWindow(), window.data());

    video.releaseRenderWindow();
    QCOMPARE(video.renderWindow(), nullptr);
    // renderWindow() is null at once, but the window object may be deleted later from the event
    // loop, so this is polled.
    QTRY_VERIFY(!window);
    video.releaseRenderWindow(); // nothing left to drop

    // Play after stop: a new window with a new handle.
    const WId second = video.createRenderWindow();
    QVERIFY(second != 0);
    QVERIFY(second != first);

    // Taken, a window leaves the widget at once but lives on for its taker
    // (libvlc may still draw into it while it stops).
    QPointer<QWidget> taken = video.takeRenderWindow();
    QVERIFY(taken);
    QCOMPARE(video.renderWindow(), nullptr);
    QVERIFY(!taken->isVisible());
    // Carries out every pending deleteLater(). Had the widget scheduled the taken window for
    // deletion, the pointer would be null on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(taken);
    // The taken window is still alive and keeps its handle, so the new window must have a
    // different one.
    QVERIFY(video.createRenderWindow() != second);
    QCOMPARE(video.takeRenderWindow() != nullptr, true);
    // With no window left, taking yields null.
    QCOMPARE(video.takeRenderWindow(), nullptr);
    // The taker owns the window, so deleting it falls to the test.
    delete taken.data();
}

void TestVideoSurface::escapeOnlyLeavesFullScreen()
{
    KeyHost host;
    // A child of host, which deletes it.
    auto* video = new VlcVideoWidget(&host);
    (new QHBoxLayout(&host))->addWidget(video);
    host.resize(320, 180);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy out(video, &VlcVideoWidget::outFullscreen);
    QSignalSpy leaveKey(video, &VlcVideoWidget::leaveFullscreenKey);
    QSignalSpy fullscreenKey(video, &VlcVideoWidget::fullscreenKey);

    // Outside full screen Escape goes on to the parent like any other key.
    QTest::keyClick(video, Qt::Key_Escape);
    QTest::keyClick(video, Qt::Key_A);
    QCOMPARE(out.count(), 0);
    QCOMPARE(leaveKey.count(), 0);
    QCOMPARE(host.keys, QList<int>({ Qt::Key_Escape, Qt::Key_A }));
    // libvlc's full-screen key is "f" alone; with a modifier it is another key.
    QTest::keyClick(video, Qt::Key_F);
    QCOMPARE(fullscreenKey.count(), 1);
    QTest::keyClick(video, Qt::Key_F, Qt::ShiftModifier);
    QTest::keyClick(video, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(fullscreenKey.count(), 1);
    // Shift+F and Alt+F arrived at the host; the plain F before them did not, or the count would
    // be 3.
    QCOMPARE(host.keys.count(Qt::Key_F), 2); // passed on to the parent

    video->toggleFullscreen();
    QVERIFY(video->isFullScreen());
    // In full screen Escape is taken and reported once; other keys are left
    // to the base class, which does not accept them.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent by hand, because keyClick does not tell whether the event was accepted. In full screen
    // the widget is a window of its own, and Qt passes keys no further up than a window, so the
    // host cannot change the accepted flag.
    QApplication::sendEvent(video, &escape);
    QVERIFY(escape.isAccepted());
    QCOMPARE(out.count(), 1);
    QCOMPARE(leaveKey.count(), 1);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    QApplication::sendEvent(video, &other);
    QVERIFY(!other.isAccepted());
    QCOMPARE(out.count(), 1);
    video->toggleFullscreen();
}

void TestVideoSurface::wheelDirection_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("up");
    QTest::newRow("up") << QPoint(0, 120) << true;
    QTest::newRow("down") << QPoint(0, -120) << false;
    QTest::newRow("zero") << QPoint(0, 0) << false;
    // A turn of 120 that is only horizontal is reported as up, while no turn at all is reported as
    // down.
    QTest::newRow("horizontal only") << QPoint(120, 0) << true;
}

void TestVideoSurface::wheelDirection()
{
    QFETCH(QPoint, angle);
    QFETCH(bool, up);

    VlcVideoWidget video;
    QSignalSpy wheel(&video, &VlcVideoWidget::wheel);
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so the spy can be read at once and the widget need not
    // be shown.
    QApplication::sendEvent(&video, &event);
    QCOMPARE(wheel.count(), 1);
    QCOMPARE(wheel.at(0).at(0).toBool(), up);
    // Left to the parents as well.
    QVERIFY(!event.isAccepted());
}

// Checks which buttons and moves lead to a signal while the widget is not in full screen.
void TestVideoSurface::mouseReports()
{
    VlcVideoWidget video;
    video.resize(320, 180);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QSignalSpy full(&video, &VlcVideoWidget::fullscreen);
    QSignalSpy right(&video, &VlcVideoWidget::rightClick);
    QSignalSpy show(&video, &VlcVideoWidget::mouseShow);

    QTest::mousePress(&video, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&video, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(right.count(), 0);
    QTest::mousePress(&video, Qt::RightButton, {}, QPoint(30, 40));
    // Already reported on the press; no release has been sent.
    QCOMPARE(right.count(), 1);
    // The position is reported in screen coordinates, not in those of the widget.
    QCOMPARE(right.at(0).at(0).toPoint(), video.mapToGlobal(QPoint(30, 40)));
    QTest::mouseDClick(&video, Qt::LeftButton, {}, QPoint(10, 10));
    // A double click brings ordinary presses and releases with it, and these must not add further
    // reports.
    QCOMPARE(full.count(), 1);
    // Moves count only in full screen.
    QTest::mouseMove(&video, QPoint(50, 50));
    QCOMPARE(show.count(), 0);
}

void TestVideoSurface::fullScreenToggleAndMouseHiding()
{
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* video = new VlcVideoWidget(&host);
    layout->addWidget(video);
    host.resize(400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!video->isWindow());

    // Takes the widget out of the host's layout into a window of its own; the second toggle below
    // must put it back under the same parent and leave it visible.
    video->toggleFullscreen();
    QVERIFY(video->isWindow());
    QVERIFY(video->isFullScreen());
    QVERIFY(video->isVisible());

    QSignalSpy show(video, &VlcVideoWidget::mouseShow);
    QSignalSpy hide(video, &VlcVideoWidget::mouseHide);
    // Built after the toggle, because the same local point maps to another screen position once
    // the widget is a window. The one event is sent three times.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), video->mapToGlobal(QPoint(20, 20)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(video, &move);
    QCOMPARE(show.count(), 1);
    QCOMPARE(show.at(0).at(0).toPoint(), video->mapToGlobal(QPoint(20, 20)));
    // Mouse hiding is off by default: the cursor stays.
    QTest::qWait(1200);
    // The wait kept the event loop running, so a hide timer shorter than 1200 ms would have shown
    // up here.
    QCOMPARE(hide.count(), 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    video->enableMouseHide();
    QApplication::sendEvent(video, &move);
    // Returns as soon as the signal arrives; the three seconds are only the limit.
    QVERIFY(hide.wait(3000));
    QCOMPARE(hide.count(), 1);
    // Leaves the test if there is no cursor, so the next line does not use a null pointer.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // Moving again brings the cursor back.
    QApplication::sendEvent(video, &move);
    // Override cursors form a stack, and null means that it is empty: hiding pushed one cursor and
    // this move removed it.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    video->toggleFullscreen();
    QVERIFY(!video->isWindow());
    QVERIFY(!video->isFullScreen());
    QCOMPARE(video->parentWidget(), &host);
    QVERIFY(video->isVisible());
    // The override cursor applies to the whole application, so leaving full screen must not leave
    // a hidden one behind.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestVideoSurface::aspectFit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QRect>("expected");
    // Height limits here: 450 * 400 / 300 gives a width of 600, and (1000 - 600) / 2 centres it at
    // 200.
    QTest::newRow("wide area") << QSize(400, 300) << QRect(0, 0, 1000, 450) << QRect(200, 0, 600, 450);
    QTest::newRow("tall area") << QSize(400, 300) << QRect(0, 0, 1000, 1000) << QRect(0, 125, 1000, 750);
    // The centring is added to the target's own origin: 20 + (100 - 50) / 2 = 45.
    QTest::newRow("offset target") << QSize(100, 100) << QRect(10, 20, 50, 100) << QRect(10, 45, 50, 50);
    // 100 * 200 / 300 is 66.67 and is cut to 66, not rounded up; the top is (100 - 66) / 2 = 17.
    QTest::newRow("truncated sides") << QSize(300, 200) << QRect(0, 0, 100, 100) << QRect(0, 17, 100, 66);
    // A picture without a size yields a null rectangle, and no division by zero.
    QTest::newRow("empty picture") << QSize(0, 0) << QRect(0, 0, 100, 100) << QRect();
}

void TestVideoSurface::aspectFit()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, target);
    QFETCH(QRect, expected);
    QCOMPARE(AspectFit::fitRect(picture, target), expected);
}

void TestVideoSurface::audioPictureScaled_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("drawn");
    // Both rows expect the rectangles that aspectFit_data lists for a 400x300 picture, so drawing
    // and calculation are held to the same result.
    QTest::newRow("1000x450") << QSize(1000, 450) << QRect(200, 0, 600, 450);
    QTest::newRow("1000x1000") << QSize(1000, 1000) << QRect(0, 125, 1000, 750);
}

void TestVideoSurface::audioPictureScaled()
{
    QFETCH(QSize, size);
    QFETCH(QRect, drawn);

    const QString path = m_sandbox->path(QStringLiteral("product/audiopreview.png"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    // The picture has to be on disk before the widget is made and painted.
    QVERIFY(picture.save(path));

    VlcAudioWidget audio;
    audio.resize(size);
    const QImage shot = audio.grab().toImage();
    // Removed before the first comparison, because a failed one returns at once and would leave
    // the picture for audioWidgetBlackWithoutPicture.
    QFile::remove(path);
    const QColor red(200, 30, 30);
    const QColor black(Qt::black);
    const int midY = drawn.center().y();
    const int midX = drawn.center().x();
    // Samples lie one pixel inside and two outside each edge, which tolerates a blended border.
    // For 1000x450 the picture covers x 200 to 799, so 201 and 798 must be red, 198 and 801 black.
    QCOMPARE(shot.pixelColor(drawn.left() + 1, midY), red);
    QCOMPARE(shot.pixelColor(drawn.right() - 1, midY), red);
    QCOMPARE(shot.pixelColor(midX, drawn.top() + 1), red);
    QCOMPARE(shot.pixelColor(midX, drawn.bottom() - 1), red);
    // Bars are checked only on the sides that have them; with left at 0 the sample would lie
    // outside the image.
    if (drawn.left() > 0) {
        QCOMPARE(shot.pixelColor(drawn.left() - 2, midY), black);
        QCOMPARE(shot.pixelColor(drawn.right() + 2, midY), black);
    }
    if (drawn.top() > 0) {
        QCOMPARE(shot.pixelColor(midX, drawn.top() - 2), black);
        QCOMPARE(shot.pixelColor(midX, drawn.bottom() + 2), black);
    }
}

void TestVideoSurface::audioWidgetBlackWithoutPicture()
{
    VlcAudioWidget audio;
    audio.resize(200, 100);
    const QImage shot = audio.grab().toImage();
    // The first pixel, the middle and the last pixel of a 200x100 widget.
    for (const QPoint& p : { QPoint(0, 0), QPoint(100, 50), QPoint(199, 99) })
        QCOMPARE(shot.pixelColor(p), QColor(Qt::black));
}

void TestVideoSurface::audioWidgetRelaysToEngine()
{
    QVlcPlayer engine(std::make_unique<FakeVlcApi>(), std::make_unique<FakeEngineConfig>());
    QSignalSpy toggle(&engine, &QVlcPlayer::toggleFullscreen);
    QSignalSpy popup(&engine, &QVlcPlayer::popupContextMenu);

    VlcAudioWidget audio;
    audio.resize(200, 100);
    audio.show();
    QVERIFY(QTest::qWaitForWindowExposed(&audio));
    audio.setPlayer(&engine);
    audio.setPlayer(&engine); // the same engine again connects nothing twice
    QCOMPARE(audio.player(), &engine);

    QTest::mouseDClick(&audio, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(toggle.count(), 1);
    QTest::mouseClick(&audio, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(popup.count(), 0);
    QTest::mouseClick(&audio, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(popup.count(), 1);
    // The flag sent with the popup request must be true.
    QCOMPARE(popup.at(0).at(0).toBool(), true);

    // Another engine takes the relays over; none leads to the first any more.
    QVlcPlayer other(std::make_unique<FakeVlcApi>(), std::make_unique<FakeEngineConfig>());
    QSignalSpy otherToggle(&other, &QVlcPlayer::toggleFullscreen);
    audio.setPlayer(&other);
    QTest::mouseDClick(&audio, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(toggle.count(), 1);
    QCOMPARE(otherToggle.count(), 1);
    // This engine was declared after the widget and is destroyed before it, so the widget is
    // detached first. The double click that follows must reach neither engine.
    audio.setPlayer(nullptr);
    QTest::mouseDClick(&audio, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(otherToggle.count(), 1);
}

QTEST_MAIN(TestVideoSurface)
#include "tst_videosurface.moc"
