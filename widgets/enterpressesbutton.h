#pragma once

class QAbstractButton;

namespace brovin {

// Lets Enter (Return or the keypad's Enter) press the focused button as Space does: the
// button goes down on the key press and clicks on the release, once per press however long
// the key is held. Qt gives Enter to a push button only inside a dialog; our users' desktop
// presses any focused button with it. Buttons of a dialog need none of this: the dialog's
// default button takes Enter.
void pressWithEnter(QAbstractButton* button);

} // namespace brovin
