/*
 * Asks the X server directly, over xcb, what has become of a top-level window. Both queries get
 * their connection from ServerConnection::instance(), which also keeps the root window and the
 * WM_STATE atom they need. Each sends its three requests before it reads the first reply, so the
 * server is waited for about once and not three times. Without a connection, as under a platform
 * plug-in other than xcb, or with a window id of 0, both answer true, so nobody waits for an
 * answer that can't come.
 */
#include "windowmanagerstate.h"

#include <cstdlib>
#include <memory>

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace {

// ICCCM's WM_STATE value for a window the manager no longer manages.
constexpr quint32 kWithdrawnState = 0;

// xcb hands over replies allocated with malloc, which the receiver must release with free. A null
// reply is fine here, because unique_ptr then skips the deleter.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* p) { return Reply<T>(p, &std::free); }

// A connection of its own to the display the program shows its windows on:
// the questions asked here are about the server's state, which every client
// sees alike. Opened once, on the GUI thread, when first needed.
class ServerConnection final
{
public:
    ServerConnection()
    {
        // Only windows of the X11 platform plug-in have X window ids.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        m_pConn = xcb_connect(nullptr, nullptr);
        // xcb_connect() answers an object even when it fails, and that object has to be
        // disconnected too. The null set afterwards is what the queries test for.
        if (xcb_connection_has_error(m_pConn)) {
            xcb_disconnect(m_pConn);
            m_pConn = nullptr;
            return;
        }
        m_nRoot = xcb_setup_roots_iterator(xcb_get_setup(m_pConn)).data->root;
        const char name[] = "WM_STATE";
        auto atom = reply(
            xcb_intern_atom_reply(m_pConn, xcb_intern_atom(m_pConn, 0, sizeof(name) - 1, name), nullptr));
        m_nWmState = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    ~ServerConnection()
    {
        if (m_pConn)
            xcb_disconnect(m_pConn);
    }
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    static ServerConnection& instance()
    {
        // Built on the first call and kept until the program ends. A failed connection is not
        // tried again.
        static ServerConnection display;
        return display;
    }

    xcb_connection_t* connection() const { return m_pConn; }
    xcb_window_t root() const { return m_nRoot; }
    xcb_atom_t wmState() const { return m_nWmState; }

private:
    xcb_connection_t* m_pConn = nullptr;
    xcb_window_t m_nRoot = XCB_WINDOW_NONE;
    xcb_atom_t m_nWmState = XCB_ATOM_NONE;
};

} // namespace

bool WindowManagerState::isReleased(WId window)
{
    const ServerConnection& display = ServerConnection::instance();
    xcb_connection_t* conn = display.connection();
    if (!conn || !window)
        return true;
    const auto id = xcb_window_t(window);
    const auto attributesCookie = xcb_get_window_attributes(conn, id);
    const auto treeCookie = xcb_query_tree(conn, id);
    // The length counts units of 32 bits, so 1 fetches just the first value of the property, the
    // state.
    const auto stateCookie = xcb_get_property(conn, 0, id, display.wmState(), display.wmState(), 0, 1);
    auto attributes = reply(xcb_get_window_attributes_reply(conn, attributesCookie, nullptr));
    auto tree = reply(xcb_query_tree_reply(conn, treeCookie, nullptr));
    auto state = reply(xcb_get_property_reply(conn, stateCookie, nullptr));
    // A window that is gone holds nothing up.
    if (!attributes || !tree)
        return true;
    // A window manager that puts a frame around a window makes the frame its parent, so a parent
    // other than the root means it still holds the window.
    if (attributes->map_state != XCB_MAP_STATE_UNMAPPED || tree->parent != display.root())
        return false;
    if (!state || state->type == XCB_ATOM_NONE || xcb_get_property_value_length(state.get()) < 4)
        return true;
    return *static_cast<const quint32*>(xcb_get_property_value(state.get())) == kWithdrawnState;
}

bool WindowManagerState::isShownAt(WId window, const QRect& rect)
{
    const ServerConnection& display = ServerConnection::instance();
    xcb_connection_t* conn = display.connection();
    if (!conn || !window)
        return true;
    const auto id = xcb_window_t(window);
    const auto attributesCookie = xcb_get_window_attributes(conn, id);
    const auto geometryCookie = xcb_get_geometry(conn, id);
    // The geometry reply gives a position relative to the parent, possibly a frame, so the
    // window's own corner (0, 0) is translated to the root instead.
    const auto placeCookie = xcb_translate_coordinates(conn, id, display.root(), 0, 0);
    auto attributes = reply(xcb_get_window_attributes_reply(conn, attributesCookie, nullptr));
    auto geometry = reply(xcb_get_geometry_reply(conn, geometryCookie, nullptr));
    auto place = reply(xcb_translate_coordinates_reply(conn, placeCookie, nullptr));
    // Unlike in isReleased(), a window that is gone counts as a no here: it can't be shown
    // anywhere.
    if (!attributes || !geometry || !place)
        return false;
    return attributes->map_state == XCB_MAP_STATE_VIEWABLE
        && QRect(place->dst_x, place->dst_y, geometry->width, geometry->height) == rect;
}
