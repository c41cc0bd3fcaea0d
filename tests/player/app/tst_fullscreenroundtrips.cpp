// Full screen and back, several times in a row, in the player's host window
// on a scripted libvlc, with the input a user gives (real X keys and clicks
// where the keyboard focus or the stacking matters). After every step the
// geometry Qt believes in and the one the X server shows are checked: the
// video surface covers the screen in full screen and lies back in its place
// in the window afterwards, and the host window is where it was, with its
// caption on the screen. Registered on bare X and under a window manager.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "formcontrolpanel.h"
#include "mainwindowrig.h"
#include "screenarea.h"
#include "vlcvideowidget.h"

// Last: Xlib's macros would break the Qt headers.
#include <X11/Xlib.h>

namespace {

// Generous: a loaded machine and a window manager that answers late.
constexpr int kWaitMs = 20000;

// What the X server shows of a native window: its place on the root window
// and whether it is mapped and viewable.
struct XPlace
{
    QRect rect;
    bool bViewable = false;
};

class XServer
{
public:
    XServer()
        : m_pDisplay(XOpenDisplay(nullptr))
    {
    }
    ~XServer()
    {
        if (m_pDisplay)
            XCloseDisplay(m_pDisplay);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool isValid() const { return m_pDisplay != nullptr; }

    XPlace place(WId id) const
    {
        XPlace place;
        XWindowAttributes attributes;
        if (!m_pDisplay || !id || !XGetWindowAttributes(m_pDisplay, Window(id), &attributes))
            return place;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(m_pDisplay, Window(id), DefaultRootWindow(m_pDisplay), 0, 0, &x, &y, &child);
        place.rect = QRect(x, y, attributes.width, attributes.height);
        place.bViewable = attributes.map_state == IsViewable;
        return place;
    }

    // The window that has the X server's keyboard focus.
    WId focus() const
    {
        Window window = 0;
        int revert = 0;
        if (m_pDisplay)
            XGetInputFocus(m_pDisplay, &window, &revert);
        return WId(window);
    }

    // Unmapped and not (or no longer) managed by a window manager.
    bool isWithdrawn(WId id) const
    {
        XWindowAttributes attributes;
        if (!m_pDisplay || !XGetWindowAttributes(m_pDisplay, Window(id), &attributes))
            return true;
        if (attributes.map_state != IsUnmapped)
            return false;
        const Atom wmState = XInternAtom(m_pDisplay, "WM_STATE", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(
            m_pDisplay, Window(id), wmState, 0, 1, False, wmState, &type, &format, &items, &after, &data);
        const bool managed = type == wmState && items == 1 && data && *reinterpret_cast<long*>(data) != 0;
        if (data)
            XFree(data);
        return !managed;
    }

private:
    Display* m_pDisplay;
};

// Real X input through the XTEST extension, as a user's keyboard and mouse
// give it: it goes where the X server's focus and stacking send it.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

bool realKey(const QString& key) { return xdotool({ QStringLiteral("key"), key }); }

// Moves the pointer and waits until the server has it there. (xdotool's own
// wait holds for seconds when the pointer is there already.)
bool realMove(const QPoint& point)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()) })
        && QTest::qWaitFor([&] { return QCursor::pos() == point; }, kWaitMs);
}

bool realClick(const QPoint& point)
{
    return realMove(point) && xdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

// The keys typed now reach the widget: its window is the active one and the
// focus is on it or inside it.
bool hasKeyboard(const QWidget* pWidget)
{
    const QWidget* focus = QApplication::focusWidget();
    return QApplication::activeWindow() == pWidget->window() && focus
        && (focus == pWidget || pWidget->isAncestorOf(focus));
}

// Qt's active window by class, name and whether it shows.
QString activeText()
{
    const QWidget* active = QApplication::activeWindow();
    if (!active)
        return QStringLiteral("none");
    return QStringLiteral("%1 \"%2\"%3")
        .arg(QString::fromLatin1(active->metaObject()->className()), active->objectName(),
            active->isVisible() ? QString() : QStringLiteral(" hidden"));
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1x%2%3%4%5%6")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.x())
        .arg(rect.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(rect.y());
}

// Counts the mouse releases and double clicks Qt delivers inside a widget.
class ClickCounter : public QObject
{
public:
    explicit ClickCounter(QWidget* pWidget)
        : m_pWidget(pWidget)
    {
        qApp->installEventFilter(this);
    }
    int releases = 0;
    int doubleClicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only mouse events: other events also reach objects being destroyed.
        if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == m_pWidget || m_pWidget->isAncestorOf(widget))) {
            // A widget passes an ignored event on to its parent: count it once.
            if (event->type() == QEvent::MouseButtonRelease && widget != m_pLast)
                ++releases;
            else if (event->type() == QEvent::MouseButtonDblClick && widget != m_pLast)
                ++doubleClicks;
        }
        m_pLast = widget;
        return false;
    }

private:
    QWidget* m_pWidget;
    QPointer<QWidget> m_pLast;
};

// A real double click on the widget's centre. Two clicks that a loaded
// machine sent further apart than the double-click time are two single
// clicks for Qt; then the user clicks twice again.
bool realDoubleClick(QWidget* pWidget)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        ClickCounter counter(pWidget);
        if (!realMove(pWidget->mapToGlobal(pWidget->rect().center()))
            || !xdotool({ QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1") }))
            return false;
        if (QTest::qWaitFor([&] { return counter.doubleClicks > 0; }, 3000))
            return true;
        // Not taken as a double click; wait past the double-click time.
        QTest::qWait(QApplication::doubleClickInterval() * 2);
    }
    return false;
}

// Opens the context menu once it comes up and chooses its full-screen entry
// by the keyboard, as a user would.
class ContextMenuChooser : public QObject
{
public:
    explicit ContextMenuChooser(QAction* pEntry)
        : m_pEntry(pEntry)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible() || !menu->actions().contains(m_pEntry))
                return;
            m_timer.stop();
            menu->setActiveAction(m_pEntry);
            QTest::keyClick(menu, Qt::Key_Return);
            bChosen = true;
        });
        m_timer.start();
    }
    bool bChosen = false;

private:
    QAction* m_pEntry;
    QTimer m_timer;
};

} // namespace

class TestFullScreenRoundTrips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void roundTrips_data();
    void roundTrips();
    void keyFromTheWindow();
    void normalSizeAfterRoundTrip();
    void togglesInQuickSuccession();

private:
    bool showPlaying(MainWindowRig& rig);
    // The window as it stands before entering: what leaving must give back.
    void remember(MainWindowRig& rig);
    bool enter(MainWindowRig& rig, const QString& way);
    bool leave(MainWindowRig& rig, const QString& way);
    // Empty when the state holds; otherwise what differs.
    QString fullScreenMismatch(MainWindowRig& rig) const;
    QString windowedMismatch(MainWindowRig& rig) const;
    QString describe(MainWindowRig& rig) const;
    // Qt has the widget's window active with the focus in it, and the X
    // server sends the keys typed to that window, or to the widget's own
    // native window inside it (the picture keeps the X focus it had as a
    // window of its own in full screen), which hands them to the same focus.
    bool typedKeysReach(const QWidget* pWidget) const
    {
        const WId focus = m_x.focus();
        return hasKeyboard(pWidget)
            && (focus == pWidget->window()->winId()
                || (pWidget->internalWinId() != 0 && focus == pWidget->internalWinId()));
    }

    XServer m_x;
    QRect m_hostFrame;
    QRect m_hostGeometry;
    QRect m_videoInParent;
};

void TestFullScreenRoundTrips::initTestCase()
{
    QVERIFY(m_x.isValid());
    QVERIFY2(
        xdotool({ QStringLiteral("version") }), "xdotool is missing (bash scripts/setup.sh installs it)");
}

void TestFullScreenRoundTrips::cleanup()
{
    ScreenArea::setProviderForTesting({});
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool TestFullScreenRoundTrips::showPlaying(MainWindowRig& rig)
{
    if (!rig.build(true))
        return false;
    MainWindowBase* host = rig.host.get();
    host->resize(1100, 760);
    host->move(70, 60);
    host->show();
    host->activateWindow();
    if (!QTest::qWaitForWindowExposed(host) || !QTest::qWaitForWindowActive(host, kWaitMs))
        return false;
    if (!rig.play(rig.mediaFile(QStringLiteral("a.mp4")), 60000))
        return false;
    // The window manager has placed the window for good once Qt's idea of
    // its frame has settled on the screen.
    return QTest::qWaitFor([&] { return windowedMismatch(rig).isEmpty(); }, kWaitMs);
}

void TestFullScreenRoundTrips::remember(MainWindowRig& rig)
{
    m_hostFrame = rig.host->frameGeometry();
    m_hostGeometry = rig.host->geometry();
    m_videoInParent = rig.window->form()->videoWidget->geometry();
}

QString TestFullScreenRoundTrips::describe(MainWindowRig& rig) const
{
    if (!rig.host || !rig.window)
        return QStringLiteral("no window");
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    QWidget* render = video->renderWindow();
    const XPlace hostX = m_x.place(rig.host->winId());
    const XPlace renderX = render ? m_x.place(render->winId()) : XPlace();
    QWidget* focus = QApplication::focusWidget();
    return QStringLiteral(
        "host frame %1 geometry %2 (X %3%4), active %5; video %6 %7 at %8 (X render %9%10); "
        "focus %11")
        .arg(rectText(rig.host->frameGeometry()), rectText(rig.host->geometry()), rectText(hostX.rect),
            hostX.bViewable ? QString() : QStringLiteral(" unmapped"),
            QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                         : QStringLiteral("none"),
            video->isWindow() ? QStringLiteral("window") : QStringLiteral("child"),
            rectText(video->geometry()), rectText(QRect(video->mapToGlobal(QPoint(0, 0)), video->size())),
            rectText(renderX.rect), renderX.bViewable ? QString() : QStringLiteral(" unmapped"),
            focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ')
                    + focus->objectName()
                  : QStringLiteral("none"));
}

QString TestFullScreenRoundTrips::fullScreenMismatch(MainWindowRig& rig) const
{
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    const QRect screen = rig.host->screen()->geometry();
    QStringList wrong;
    if (!rig.window->isFullScreenMode())
        wrong << QStringLiteral("not in full-screen mode");
    if (!video->isWindow() || !video->isFullScreen() || !video->isVisible())
        wrong << QStringLiteral("the video is no shown full-screen window");
    else if (video->geometry() != screen)
        wrong << QStringLiteral("the video does not cover the screen");
    // What the user sees: libvlc's picture across the whole screen.
    if (QWidget* render = video->renderWindow()) {
        const XPlace place = m_x.place(render->winId());
        if (place.rect != screen || !place.bViewable)
            wrong << QStringLiteral("the picture does not cover the screen");
    }
    if (!wrong.isEmpty())
        wrong << describe(rig);
    return wrong.join(QStringLiteral("; "));
}

QString TestFullScreenRoundTrips::windowedMismatch(MainWindowRig& rig) const
{
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    MainWindowBase* host = rig.host.get();
    const QRect screen = host->screen()->geometry();
    QStringList wrong;
    if (rig.window->isFullScreenMode())
        wrong << QStringLiteral("still in full-screen mode");
    if (video->isWindow() || video->parentWidget() != rig.window->form()->frmVideoPlayer
        || !video->isVisible())
        wrong << QStringLiteral("the video is not back in the window");
    if (rig.window->controlPanel()->isVisible())
        wrong << QStringLiteral("the control bar is shown");
    const QRect videoOnScreen(video->mapToGlobal(QPoint(0, 0)), video->size());
    if (m_videoInParent.isValid() && video->geometry() != m_videoInParent)
        wrong << QStringLiteral("the video is not at its place in the layout (%1)")
                     .arg(rectText(m_videoInParent));
    if (QWidget* render = video->renderWindow()) {
        const XPlace place = m_x.place(render->winId());
        if (place.rect != videoOnScreen || !place.bViewable)
            wrong << QStringLiteral("the picture is not where the video lies in the window");
    }
    // The caption, with the menus in it, stays within reach.
    const XPlace hostX = m_x.place(host->winId());
    if (!screen.contains(host->frameGeometry().topLeft()) || !screen.contains(hostX.rect.topLeft()))
        wrong << QStringLiteral("the window's caption is off the screen");
    if (hostX.rect != host->geometry() || !hostX.bViewable)
        wrong << QStringLiteral("the window is not where Qt has it");
    if (m_hostGeometry.isValid()
        && (host->geometry() != m_hostGeometry || host->frameGeometry() != m_hostFrame))
        wrong << QStringLiteral("the window moved or changed size (was %1)").arg(rectText(m_hostGeometry));
    if (!wrong.isEmpty())
        wrong << describe(rig);
    return wrong.join(QStringLiteral("; "));
}

bool TestFullScreenRoundTrips::enter(MainWindowRig& rig, const QString& way)
{
    Ui_MainWindow* ui = rig.window->form();
    VlcVideoWidget* video = ui->videoWidget;
    if (way == QLatin1String("double click")) {
        return realDoubleClick(video);
    } else if (way == QLatin1String("f key")) {
        // The user clicks the picture first, unless it has the keyboard
        // already (as it has again after full screen).
        if (!hasKeyboard(video) && !realClick(video->mapToGlobal(video->rect().center())))
            return false;
        if (!QTest::qWaitFor([&] { return typedKeysReach(video); }, kWaitMs) || !realKey(QStringLiteral("f")))
            return false;
    } else if (way == QLatin1String("button")) {
        ui->btnFullScreen->click();
    } else if (way == QLatin1String("menu")) {
        ui->actionFull_Screen->trigger();
    } else {
        ContextMenuChooser chooser(ui->actionFull_Screen);
        QCursor::setPos(video->mapToGlobal(video->rect().center()));
        emit rig.player->popupContextMenu(true);
        if (!chooser.bChosen)
            return false;
    }
    return true;
}

bool TestFullScreenRoundTrips::leave(MainWindowRig& rig, const QString& way)
{
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    FormControlPanel* panel = rig.window->controlPanel();
    if (way == QLatin1String("Escape after the bar")) {
        // The bar came and went again; the keyboard is the picture's again.
        const QRect area(video->mapToGlobal(QPoint(0, 0)), video->size());
        // A window manager hands the keyboard on once it has let go of the
        // bar; the key is typed after that.
        if (!realMove(QPoint(area.center().x(), area.bottom()))
            || !QTest::qWaitFor([&] { return panel->isVisible(); }, kWaitMs) || !realMove(area.center())
            || !QTest::qWaitFor(
                [&] { return panel->isHidden() && m_x.isWithdrawn(panel->winId()); }, kWaitMs))
            return false;
        return QTest::qWaitFor([&] { return typedKeysReach(video); }, kWaitMs)
            && realKey(QStringLiteral("Escape"));
    }
    if (way == QLatin1String("Escape"))
        return QTest::qWaitFor([&] { return typedKeysReach(video); }, kWaitMs)
            && realKey(QStringLiteral("Escape"));
    if (way == QLatin1String("bar restore")) {
        // The bar comes up at the lowest rows of the picture; the user then
        // clicks its restore button.
        const QRect area(video->mapToGlobal(QPoint(0, 0)), video->size());
        if (!realMove(QPoint(area.center().x(), area.bottom())))
            return false;
        QToolButton* restore = panel->form()->btnRestore;
        if (!QTest::qWaitFor([&] { return panel->isVisible() && restore->isVisible(); }, kWaitMs))
            return false;
        // Where the bar is on screen for the X server, not only for Qt.
        if (!QTest::qWaitFor(
                [&] {
                    const XPlace place = m_x.place(panel->winId());
                    return place.bViewable && place.rect == panel->geometry();
                },
                kWaitMs))
            return false;
        return realClick(restore->mapToGlobal(restore->rect().center()));
    }
    if (way == QLatin1String("play bar restore")) {
        rig.window->form()->btnRestore->click();
        return true;
    }
    return realDoubleClick(video);
}

void TestFullScreenRoundTrips::roundTrips_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    const QStringList ins = { "double click", "f key", "button", "menu", "context menu" };
    const QStringList outs
        = { "Escape", "Escape after the bar", "bar restore", "play bar restore", "double click" };
    for (const QString& in : ins) {
        for (const QString& out : outs)
            QTest::addRow("%s, %s", qPrintable(in), qPrintable(out)) << in << out;
    }
}

void TestFullScreenRoundTrips::roundTrips()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    MainWindowRig rig;
    QVERIFY2(showPlaying(rig), qPrintable(rig.error() + QLatin1Char(' ') + describe(rig)));
    remember(rig);
    QString wrong;
    for (int round = 1; round <= 3; ++round) {
        const QByteArray step = QByteArray::number(round) + ": ";
        QVERIFY2(enter(rig, in), qPrintable(step + "could not enter: " + describe(rig)));
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = fullScreenMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(step + wrong));
        QVERIFY2(leave(rig, out), qPrintable(step + "could not leave: " + describe(rig)));
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = windowedMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(step + wrong));
        QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    }
    // Back where it started: the window has the keyboard again, and the
    // picture in it.
    QTRY_VERIFY2_WITH_TIMEOUT(QApplication::activeWindow() == rig.host.get(),
        qPrintable(QStringLiteral("active %1; %2").arg(activeText(), describe(rig))), kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(typedKeysReach(rig.window->form()->videoWidget),
        qPrintable(QStringLiteral("X focus %1, host %2, video %3, render %4; %5")
                       .arg(m_x.focus())
                       .arg(rig.host->winId())
                       .arg(rig.window->form()->videoWidget->internalWinId())
                       .arg(rig.window->form()->videoWidget->renderWindow()
                               ? rig.window->form()->videoWidget->renderWindow()->internalWinId()
                               : 0)
                       .arg(describe(rig))),
        kWaitMs);
}

void TestFullScreenRoundTrips::keyFromTheWindow()
{
    // "f" on the picture after the window was used otherwise: a click on the
    // picture gives it the keyboard.
    MainWindowRig rig;
    QVERIFY2(showPlaying(rig), qPrintable(rig.error() + QLatin1Char(' ') + describe(rig)));
    remember(rig);
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    rig.window->form()->btnSnapFolOpen->setFocus(Qt::OtherFocusReason);
    QVERIFY(realClick(video->mapToGlobal(video->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(typedKeysReach(video), kWaitMs);
    QVERIFY(realKey(QStringLiteral("f")));
    QString wrong;
    QVERIFY2(QTest::qWaitFor([&] { return (wrong = fullScreenMismatch(rig)).isEmpty(); }, kWaitMs),
        qPrintable(wrong));
    // "f" again leaves, once the full-screen picture has the keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(typedKeysReach(video), kWaitMs);
    QVERIFY(realKey(QStringLiteral("f")));
    QVERIFY2(QTest::qWaitFor([&] { return (wrong = windowedMismatch(rig)).isEmpty(); }, kWaitMs),
        qPrintable(wrong));
}

void TestFullScreenRoundTrips::normalSizeAfterRoundTrip()
{
    MainWindowRig rig;
    QVERIFY2(showPlaying(rig), qPrintable(rig.error() + QLatin1Char(' ') + describe(rig)));
    rig.fake->setVideoSize(QSize(1280, 720));
    ScreenArea::setProviderForTesting([](const QWidget*) { return QRect(0, 0, 1900, 1060); });
    remember(rig);
    QString wrong;
    for (const QString& out : { QStringLiteral("bar restore"), QStringLiteral("Escape") }) {
        QVERIFY(enter(rig, QStringLiteral("button")));
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = fullScreenMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(wrong));
        QVERIFY(leave(rig, out));
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = windowedMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(wrong));
    }
    // The room around the video is measured from the window as it is again.
    const QPoint topLeft = rig.host->geometry().topLeft();
    rig.window->form()->actionNormal_Size->trigger();
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    QTRY_COMPARE_WITH_TIMEOUT(video->size(), QSize(1280, 720), kWaitMs);
    QCOMPARE(rig.host->geometry().topLeft(), topLeft);
    // And the window shows it so.
    QTRY_COMPARE_WITH_TIMEOUT(m_x.place(rig.host->winId()).rect, rig.host->geometry(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_x.place(video->renderWindow()->winId()).rect,
        QRect(video->mapToGlobal(QPoint(0, 0)), video->size()), kWaitMs);
}

void TestFullScreenRoundTrips::togglesInQuickSuccession()
{
    // Toggles faster than the window manager answers: each one counts, and
    // the window ends in the state the last one asked for.
    MainWindowRig rig;
    QVERIFY2(showPlaying(rig), qPrintable(rig.error() + QLatin1Char(' ') + describe(rig)));
    remember(rig);
    QString wrong;
    for (int round = 0; round < 3; ++round) {
        rig.window->setFullScreen();
        rig.window->setFullScreen();
        rig.window->setFullScreen();
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = fullScreenMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(wrong));
        rig.window->setFullScreen();
        rig.window->setFullScreen();
        rig.window->OutFullScreen();
        QVERIFY2(QTest::qWaitFor([&] { return (wrong = windowedMismatch(rig)).isEmpty(); }, kWaitMs),
            qPrintable(wrong));
    }
}

QTEST_MAIN(TestFullScreenRoundTrips)
#include "tst_fullscreenroundtrips.moc"
