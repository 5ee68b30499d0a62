#pragma once

// What a user does to a text box such as sNx or sQ besides typing digits: moving the cursor,
// special keys, and the commands of the box's context menu.

#include <QString>
#include <Qt>

class QLineEdit;

namespace brovin {

class RandomTexts;

struct SpecialKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys that edit, move, cut, copy, paste or are refused, with and without modifiers.
[[nodiscard]] const SpecialKey& randomSpecialKey(RandomTexts& texts);
void press(QLineEdit* box, const SpecialKey& key);

// Types the characters one key at a time, with the focus in the box.
void typeKeys(QLineEdit* box, const QString& keys);

// The commands of the context menu; none of them passes the key filter.
enum class EditCommand { Undo, Redo, Cut, Delete, Copy, SelectAll };
[[nodiscard]] EditCommand randomEditCommand(RandomTexts& texts);
[[nodiscard]] QString nameOf(EditCommand command);
void run(QLineEdit* box, EditCommand command);

// Where the user puts the cursor before typing: over the whole text, at its end, or anywhere.
void placeCursor(QLineEdit* box, RandomTexts& texts);
// The cursor or selection, for the history of events.
[[nodiscard]] QString cursorText(const QLineEdit* box);
[[nodiscard]] QString digitsOf(const QString& text);

} // namespace brovin
