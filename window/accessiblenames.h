#pragma once

namespace brovin {

// What a screen reader announces for the main window's boxes and lists, whose purpose is not
// their own text: the caption the window shows beside each. Nothing on screen changes.

struct MainWindowControls;

void nameControlsForScreenReaders(const MainWindowControls& controls);

} // namespace brovin
