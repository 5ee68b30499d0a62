#pragma once

class QWidget;

namespace brovin {

// Asks the window manager to leave this top-level window out of the taskbar. On X11 Qt has
// no flag for it, so this sets _NET_WM_STATE_SKIP_TASKBAR; call it before each mapping (the
// window manager drops the state when the window is hidden). Elsewhere it does nothing.
void keepOffTaskbar(QWidget* window);

} // namespace brovin
