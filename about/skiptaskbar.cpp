#include "skiptaskbar.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QPointer>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#ifdef BROVIN_HAVE_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace brovin {

#ifdef Q_OS_WIN
namespace {

// Windows shows a taskbar button for a visible top-level window without an owner, and none for
// an owned one (unless it asks for WS_EX_APPWINDOW). The owner here is a window that is never
// shown, so the owned window keeps its ordinary dialog frame and stays independent: it is not
// kept above the main window, and closing the main window leaves it open. The owner is never
// destroyed before the program ends, since Windows destroys owned windows with their owner.
HWND hiddenOwner()
{
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

// Qt 6 sets a top-level window's owner from its transient parent just before each showing, so
// an owner set earlier is taken away again. Qt's own way, a transient parent, would make the
// window a secondary one that no longer keeps the program running. So the owner is given back
// when Windows announces the showing (WM_SHOWWINDOW comes before the window becomes visible,
// and so before the taskbar looks at it).
class OwnerOnShow final : public QAbstractNativeEventFilter
{
public:
    void add(QWidget* window)
    {
        m_windows.removeAll(nullptr);
        if (!m_windows.contains(window))
            m_windows.append(window);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_SHOWWINDOW || !msg->wParam)
            return false;
        for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
            if (window && reinterpret_cast<HWND>(window->internalWinId()) == msg->hwnd) {
                SetWindowLongPtrW(msg->hwnd, GWLP_HWNDPARENT,
                                  reinterpret_cast<LONG_PTR>(hiddenOwner()));
                break;
            }
        }
        return false; // Qt goes on handling the message as usual
    }

private:
    QList<QPointer<QWidget>> m_windows;
};

} // namespace
#endif

#ifdef BROVIN_HAVE_XCB
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// The states already set on the window (by Qt, for instance), so that none is lost.
std::vector<xcb_atom_t> currentStates(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property)
{
    std::vector<xcb_atom_t> states;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return states;
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* begin = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(begin, begin + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return states;
}

} // namespace
#endif

void keepOffTaskbar(QWidget* window)
{
#ifdef BROVIN_HAVE_XCB
    // Only on the xcb platform: others (offscreen, wayland) may offer no X connection.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states = currentStates(connection, id, state);
    for (const xcb_atom_t s : states)
        if (s == skipTaskbar)
            return;
    states.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
#elif defined(Q_OS_WIN)
    if (!window || !window->isWindow() || !hiddenOwner())
        return;
    static OwnerOnShow* const filter = [] {
        auto* f = new OwnerOnShow; // lives as long as the application
        QCoreApplication::instance()->installNativeEventFilter(f);
        return f;
    }();
    window->winId(); // the native window the filter looks for
    filter->add(window);
#else
    (void)window;
#endif
}

} // namespace brovin
