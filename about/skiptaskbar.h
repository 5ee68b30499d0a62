#pragma once

class QWidget;

namespace brovin {

// Keeps this top-level window out of the taskbar; call it before each showing (from the
// window's show event). On X11 Qt has no flag for it, so this sets _NET_WM_STATE_SKIP_TASKBAR
// (the window manager drops the state when the window is hidden). On Windows the window gets
// a hidden owner window, since Windows gives no taskbar button to an owned window. Elsewhere
// it does nothing.
void keepOffTaskbar(QWidget* window);

} // namespace brovin
