#include "uxwindowactivator.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// EWMH messages carry a source indication; 2 (a pager or task bar acting for
// the user) is what window managers honour without focus-stealing checks.
constexpr quint32 kSourcePager = 2;
constexpr quint32 kNetWmStateAdd = 1;
constexpr quint32 kIcccmIconicState = 3;

// Talks to the X server over its own short-lived connection, so it works the
// same whichever Qt platform plug-in the process runs on (and quietly does
// nothing without a display).
class X11WindowActivator final : public UxWindowActivator
{
public:
    X11WindowActivator()
    {
        m_pConn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_pConn)) {
            xcb_disconnect(m_pConn);
            m_pConn = nullptr;
            return;
        }
        m_nRoot = xcb_setup_roots_iterator(xcb_get_setup(m_pConn)).data->root;
    }

    ~X11WindowActivator() override
    {
        if (m_pConn) {
            // A round trip: the server has handled every request before the
            // caller goes on (a refused copy ends right after this).
            std::free(xcb_get_input_focus_reply(m_pConn, xcb_get_input_focus(m_pConn), nullptr));
            xcb_disconnect(m_pConn);
        }
    }

    bool isWindow(quint32 nWindow) override
    {
        if (!m_pConn)
            return false;
        xcb_get_window_attributes_reply_t* reply
            = xcb_get_window_attributes_reply(m_pConn, xcb_get_window_attributes(m_pConn, nWindow), nullptr);
        const bool bExists = reply != nullptr;
        std::free(reply);
        return bExists;
    }

    bool isIconic(quint32 nWindow) override
    {
        const xcb_atom_t wmState = atom("WM_STATE");
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_pConn, xcb_get_property(m_pConn, 0, nWindow, wmState, wmState, 0, 1), nullptr);
        bool bIconic = false;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            quint32 nState = 0;
            std::memcpy(&nState, xcb_get_property_value(reply), sizeof nState);
            bIconic = nState == kIcccmIconicState;
        }
        std::free(reply);
        return bIconic;
    }

    // Mapping an iconic window is the ICCCM request to return it to the
    // normal state; the window manager does the rest.
    void restore(quint32 nWindow) override { xcb_map_window(m_pConn, nWindow); }

    void show(quint32 nWindow) override { xcb_map_window(m_pConn, nWindow); }

    void raise(quint32 nWindow) override
    {
        const quint32 values[] = { XCB_STACK_MODE_ABOVE };
        xcb_configure_window(m_pConn, nWindow, XCB_CONFIG_WINDOW_STACK_MODE, values);
    }

    void activate(quint32 nWindow) override
    {
        sendToRoot(nWindow, atom("_NET_ACTIVE_WINDOW"), { kSourcePager, XCB_CURRENT_TIME, 0, 0, 0 });
    }

    void repaint(quint32 nWindow) override { xcb_clear_area(m_pConn, 1, nWindow, 0, 0, 0, 0); }

    void demandAttention(quint32 nWindow) override
    {
        sendToRoot(nWindow, atom("_NET_WM_STATE"),
            { kNetWmStateAdd, atom("_NET_WM_STATE_DEMANDS_ATTENTION"), 0, kSourcePager, 0 });
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_pConn, xcb_intern_atom(m_pConn, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    struct MessageData
    {
        quint32 d[5];
    };

    void sendToRoot(quint32 nWindow, xcb_atom_t type, MessageData data)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = nWindow;
        event.type = type;
        std::memcpy(event.data.data32, data.d, sizeof data.d);
        xcb_send_event(m_pConn, 0, m_nRoot,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&event));
        xcb_flush(m_pConn);
    }

    xcb_connection_t* m_pConn = nullptr;
    xcb_window_t m_nRoot = XCB_WINDOW_NONE;
};

} // namespace

std::unique_ptr<UxWindowActivator> UxWindowActivator::create()
{
    return std::make_unique<X11WindowActivator>();
}

QByteArray UxWindowActivator::currentDisplay()
{
    // The display xcb_connect(nullptr, ...) reaches: the X server named by
    // DISPLAY, as host and display number (the screen does not matter, a
    // window id holds for the whole server).
    const QByteArray name = qgetenv("DISPLAY");
    char* host = nullptr;
    int nDisplay = 0;
    int nScreen = 0;
    if (name.isEmpty() || !xcb_parse_display(name.constData(), &host, &nDisplay, &nScreen)) {
        std::free(host);
        return name;
    }
    QByteArray result(host);
    std::free(host);
    if (result == "unix")
        result.clear();
    result += ':';
    result += QByteArray::number(nDisplay);
    return result;
}
