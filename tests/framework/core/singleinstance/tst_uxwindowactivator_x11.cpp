// Under a real X server: the running copy's published id is its window, and
// a refused copy restores that window and sends the activation and attention
// requests a window manager acts on. The test listens on the root window the
// way a window manager does (without redirecting anything).
#include <QApplication>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "instancehelperprocess.h"
#include "uxsingleinstance.h"
#include "vtsandbox.h"

namespace {

// Holds copies of the fields the test compares, because drainClientMessages() frees each event as
// soon as it has read it.
struct ClientMessage
{
    xcb_window_t window;
    xcb_atom_t type;
    quint32 data0;
    quint32 data1;
};

// Opens its own connection to the X server, apart from the one Qt uses, so it has its own event
// queue and neither side takes the other's events.
class XListener
{
public:
    XListener()
    {
        conn = xcb_connect(nullptr, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        // Only one client at a time may select substructure redirect on a window. Notify alone
        // avoids that conflict, and it is enough to receive messages sent to the root with this
        // bit in their event mask.
        const quint32 mask[] = { XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY };
        xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, mask);
        xcb_flush(conn);
    }
    ~XListener() { xcb_disconnect(conn); }

    bool ok() const { return !xcb_connection_has_error(conn); }

    // The 0 passed as only_if_exists makes the server create a name it does not know yet, so
    // XCB_ATOM_NONE here means the request failed. Replies are allocated by xcb and must be freed
    // by the caller.
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            conn, xcb_intern_atom(conn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    // Collects client messages until a round trip shows nothing more is queued.
    QList<ClientMessage> drainClientMessages()
    {
        // The reply is sent after the events the server generated before it, so once it is here
        // those events are in the local queue. Polling alone would miss events still on their way.
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
        QList<ClientMessage> messages;
        while (xcb_generic_event_t* event = xcb_poll_for_event(conn)) {
            // The top bit marks events sent by another client with SendEvent. Without the mask,
            // such a client message would read 161 (33 + 128) and be skipped.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* cm = reinterpret_cast<xcb_client_message_event_t*>(event);
                messages.append({ cm->window, cm->type, cm->data.data32[0], cm->data.data32[1] });
            }
            std::free(event);
        }
        return messages;
    }

    // Returns 0xff when the query fails. That matches none of the X map states (0, 1 and 2), so a
    // lost window cannot pass a comparison.
    uint8_t mapState(xcb_window_t window)
    {
        auto* reply = xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr);
        const uint8_t state = reply ? reply->map_state : 0xff;
        std::free(reply);
        return state;
    }

    // What a window manager does when it iconifies a window.
    void iconify(xcb_window_t window)
    {
        xcb_unmap_window(conn, window);
        const xcb_atom_t wmState = atom("WM_STATE");
        // In WM_STATE, 3 is the iconic state and the second value is the icon window, here none.
        const quint32 value[] = { 3, XCB_WINDOW_NONE };
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, value);
        // Waiting for a reply flushes the requests above and makes sure the server has handled
        // them before the caller goes on.
        std::free(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    }

    xcb_connection_t* conn = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};

} // namespace

class TestUxWindowActivatorX11 : public QObject
{
    Q_OBJECT

private slots:
    void refusedCopyRestoresAndActivatesTheWindow();
};

// Plays both sides: the helper process is the running copy, and this process is the refused one.
// The window must be iconified first, or finding it viewable at the end would prove nothing.
void TestUxWindowActivatorX11::refusedCopyRestoresAndActivatesTheWindow()
{
    VtSandbox sandbox(VtSandbox::Options::bare());
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    XListener x;
    QVERIFY(x.ok());

    InstanceHelperProcess first;
    const auto running = first.startHolding(QStringLiteral("Vantor"), {}, QStringLiteral("xcb"));
    QVERIFY(running.bRunnable);
    QVERIFY(running.nWindow != 0);
    // The published id is the helper's real top-level X window.
    QTRY_COMPARE(x.mapState(running.nWindow), uint8_t(XCB_MAP_STATE_VIEWABLE));

    x.iconify(running.nWindow);
    QTRY_COMPARE(x.mapState(running.nWindow), uint8_t(XCB_MAP_STATE_UNMAPPED));
    // Throws away whatever start-up and iconifying sent, so the next drain holds only messages
    // that came later.
    x.drainClientMessages();

    // The same name the helper was started with, so both processes compete for one instance.
    UxSingleInstance::setKeyForTesting(QStringLiteral("Vantor"));
    UxSingleInstance* guard = UxSingleInstance::instance();
    QVERIFY(!guard->isAppRunnabled());
    QCOMPARE(guard->publishedWindowId(), running.nWindow);

    QTRY_COMPARE(x.mapState(running.nWindow), uint8_t(XCB_MAP_STATE_VIEWABLE));
    const QList<ClientMessage> messages = x.drainClientMessages();
    const xcb_atom_t active = x.atom("_NET_ACTIVE_WINDOW");
    const xcb_atom_t state = x.atom("_NET_WM_STATE");
    const xcb_atom_t attention = x.atom("_NET_WM_STATE_DEMANDS_ATTENTION");
    // -1 means not seen. If a message is repeated, the index of the last one is kept.
    int activeAt = -1;
    int attentionAt = -1;
    for (int i = 0; i < messages.size(); ++i) {
        const ClientMessage& m = messages.at(i);
        if (m.window != running.nWindow)
            continue;
        if (m.type == active)
            activeAt = i;
        // For _NET_WM_STATE the first value is the action, where 1 adds a state, and the second is
        // the state to change.
        if (m.type == state && m.data0 == 1 && m.data1 == attention)
            attentionAt = i;
    }
    QVERIFY(activeAt >= 0);
    // Also fails when no attention request came: -1 is never greater than an index already checked
    // to be 0 or more.
    QVERIFY(attentionAt > activeAt);
    UxSingleInstance::setKeyForTesting(QString());
}

QTEST_MAIN(TestUxWindowActivatorX11)
#include "tst_uxwindowactivator_x11.moc"
