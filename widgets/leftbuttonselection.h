#pragma once

class QAbstractItemView;

namespace brovin {

// Lets only the left mouse button select in view, as lists do on our users' desktop: the
// presses, releases and double clicks of the other buttons never reach the view, so they
// change neither the selection nor the current row and emit no pressed or clicked signal.
// The context menu request is an event of its own and still comes, so a right-button menu
// (customContextMenuRequested or contextMenuEvent) can be added. Keys are not touched.
void selectWithLeftButtonOnly(QAbstractItemView* view);

} // namespace brovin
