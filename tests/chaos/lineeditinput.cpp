/*
 * Drives a QLineEdit the way a user would, through QTest key events and the box's own editing
 * slots, with every choice drawn from RandomTexts. randomSpecialKey and press send one key from a
 * fixed table, typeKeys sends characters one by one, and randomEditCommand with run performs a
 * context-menu command without any key event. placeCursor sets where the next typing lands, while
 * cursorText and nameOf describe the box's state and the command for the event history.
 */
#include "lineeditinput.h"

#include "randomtexts.h"

#include <QLineEdit>
#include <QTest>

#include <array>

namespace brovin {

namespace {

// Each entry pairs a key and its modifiers with the name written to the history; the table mixes
// editing, moving and clipboard keys with keys a digit box may refuse.
const std::array kSpecialKeys{
    SpecialKey{Qt::Key_Delete, {}, "Delete"},
    SpecialKey{Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    SpecialKey{Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete (cut)"},
    SpecialKey{Qt::Key_Backspace, {}, "Backspace"},
    SpecialKey{Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    SpecialKey{Qt::Key_Home, {}, "Home"},
    SpecialKey{Qt::Key_End, {}, "End"},
    SpecialKey{Qt::Key_Left, {}, "Left"},
    SpecialKey{Qt::Key_Right, {}, "Right"},
    SpecialKey{Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    SpecialKey{Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    SpecialKey{Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    SpecialKey{Qt::Key_Up, {}, "Up"},
    SpecialKey{Qt::Key_Down, {}, "Down"},
    SpecialKey{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    SpecialKey{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    SpecialKey{Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    SpecialKey{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    SpecialKey{Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert (copy)"},
    SpecialKey{Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert (paste)"},
    SpecialKey{Qt::Key_Return, {}, "Enter"},
    SpecialKey{Qt::Key_Escape, {}, "Escape"},
    SpecialKey{Qt::Key_Space, {}, "Space"},
    SpecialKey{Qt::Key_Tab, {}, "Tab"},
    SpecialKey{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    SpecialKey{Qt::Key_Minus, {}, "Minus"},
    SpecialKey{Qt::Key_Period, {}, "Point"},
};

} // namespace

const SpecialKey& randomSpecialKey(RandomTexts& texts)
{
    // Picks one entry, indexed by texts.below over the table's size.
    return kSpecialKeys.at(texts.below(static_cast<int>(kSpecialKeys.size())));
}

void press(QLineEdit* box, const SpecialKey& key)
{
    // Focus is set first so the box, not whichever widget held the focus, receives the key.
    box->setFocus();
    QTest::keyClick(box, key.key, key.modifiers);
}

void typeKeys(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    for (const QChar c : keys) {
        // ASCII characters go through keyClick with their Latin-1 code; any other character is
        // sent as a key event with Qt::Key_unknown and the character as its text.
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

EditCommand randomEditCommand(RandomTexts& texts)
{
    // The draw covers every enumerator from Undo to SelectAll, so it depends on SelectAll staying
    // the last one.
    return static_cast<EditCommand>(texts.below(static_cast<int>(EditCommand::SelectAll) + 1));
}

QString nameOf(EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        return QStringLiteral("Undo");
    case EditCommand::Redo:
        return QStringLiteral("Redo");
    case EditCommand::Cut:
        return QStringLiteral("Cut");
    case EditCommand::Delete:
        return QStringLiteral("Delete");
    case EditCommand::Copy:
        return QStringLiteral("Copy");
    case EditCommand::SelectAll:
        // SelectAll leaves the switch for the return below, so every path of the function returns
        // a name.
        break;
    }
    return QStringLiteral("Select All");
}

void run(QLineEdit* box, EditCommand command)
{
    // The slots are called directly, as the context menu does, rather than through key presses.
    switch (command) {
    case EditCommand::Undo:
        box->undo();
        break;
    case EditCommand::Redo:
        box->redo();
        break;
    case EditCommand::Cut:
        box->cut();
        break;
    case EditCommand::Delete:
        box->del();
        break;
    case EditCommand::Copy:
        box->copy();
        break;
    case EditCommand::SelectAll:
        box->selectAll();
        break;
    }
}

void placeCursor(QLineEdit* box, RandomTexts& texts)
{
    // The first draw selects the whole text; failing that, a second puts the cursor at the end
    // without selecting; otherwise the position is drawn with length + 1 given to below so the end
    // can be chosen too.
    if (texts.chance(40))
        box->selectAll();
    else if (texts.chance(50))
        box->end(false);
    else
        box->setCursorPosition(texts.below(static_cast<int>(box->text().size()) + 1));
}

QString cursorText(const QLineEdit* box)
{
    // With a selection, reports its length and start, such as "with 3 characters selected from 2";
    // otherwise the cursor position and the text's length.
    if (box->hasSelectedText())
        return QStringLiteral("with %1 characters selected from %2")
            .arg(box->selectedText().size())
            .arg(box->selectionStart());
    return QStringLiteral("at %1 of %2 characters")
        .arg(box->cursorPosition())
        .arg(box->text().size());
}

QString digitsOf(const QString& text)
{
    // Keeps only the ASCII digits in order, so "1a2 3" gives "123"; digits of other scripts are
    // dropped as well.
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

} // namespace brovin
