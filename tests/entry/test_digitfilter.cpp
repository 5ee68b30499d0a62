/*
 * Tests the digit filter on a FilteredBox by sending single key events to a line edit that holds
 * "52" with the cursor after the 5. After each event the test compares the box's text and the
 * beeps counted by the scripted prompts. The clipboard holds "x", so any paste that gets through
 * shows up as "5x2". Other tests check that Tab and Shift+Tab still move the focus without a beep,
 * and that calling paste() directly skips the filter.
 */
#include "digitfilter.h"
#include "filteredbox.h"
#include "scriptedprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace brovin;

// Each private slot is a Qt Test function, and each _data slot supplies the rows for the slot of
// the same name without the suffix.
class TestDigitFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedKey_data();
    void typedKey();
    void focusKeysPass_data();
    void focusKeysPass();
    void contextMenuPasteIsNotFiltered();
};

void TestDigitFilter::typedKey_data()
{
    // clang-format off
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text"); // what the platform puts in the key event
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected"); // the box held "52" with the cursor after the 5
    QTest::addColumn<int>("beeps");

    // Default-constructed flags, meaning no modifier is held.
    const Qt::KeyboardModifiers none;
    // An accepted digit goes in at the cursor, so "5" + "7" + "2" gives "572", with no beep.
    QTest::newRow("digit") << Qt::Key_7 << "7" << none << "572" << 0;
    QTest::newRow("keypad digit") << Qt::Key_0 << "0" << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "502" << 0;
    // A refused printable character leaves "52" untouched and beeps exactly once.
    QTest::newRow("letter") << Qt::Key_A << "a" << none << "52" << 1;
    QTest::newRow("Cyrillic letter") << Qt::Key_unknown << "ж" << none << "52" << 1;
    QTest::newRow("point") << Qt::Key_Period << "." << none << "52" << 1;
    QTest::newRow("minus") << Qt::Key_Minus << "-" << none << "52" << 1;
    QTest::newRow("blank") << Qt::Key_Space << " " << none << "52" << 1;
    // Backspace, Enter and Escape carry control characters in their text and are refused with a
    // beep, so Backspace does not delete the 5 here.
    QTest::newRow("Backspace") << Qt::Key_Backspace << "\b" << none << "52" << 1;
    QTest::newRow("Enter") << Qt::Key_Return << "\r" << none << "52" << 1;
    QTest::newRow("Escape") << Qt::Key_Escape << "\x1b" << none << "52" << 1;
    // Delete removes the 2 after the cursor, leaving "5", and it must pass silently whether or not
    // the event carries character 127.
    QTest::newRow("Delete without a character") << Qt::Key_Delete << "" << none << "5" << 0;
    QTest::newRow("Delete with character 127") << Qt::Key_Delete << "\x7f" << none << "5" << 0;
    // A navigation key with empty text passes silently and changes nothing.
    QTest::newRow("Left arrow") << Qt::Key_Left << "" << none << "52" << 0;
    // Ctrl shortcuts are refused with a beep whether the text is the letter or the control
    // character, so Ctrl+V never pastes the clipboard's "x".
    QTest::newRow("Ctrl+V with the letter") << Qt::Key_V << "v"
                                            << Qt::KeyboardModifiers(Qt::ControlModifier)
                                            << "52" << 1;
    QTest::newRow("Ctrl+V with character 22") << Qt::Key_V << "\x16"
                                              << Qt::KeyboardModifiers(Qt::ControlModifier)
                                              << "52" << 1;
    QTest::newRow("Ctrl+X with character 24") << Qt::Key_X << "\x18"
                                              << Qt::KeyboardModifiers(Qt::ControlModifier)
                                              << "52" << 1;
    QTest::newRow("Ctrl+Z with the letter") << Qt::Key_Z << "z"
                                            << Qt::KeyboardModifiers(Qt::ControlModifier)
                                            << "52" << 1;
    // Shift+Insert passes and pastes the clipboard's "x" at the cursor, giving "5x2".
    QTest::newRow("Shift+Insert pastes") << Qt::Key_Insert << ""
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier) << "5x2"
                                         << 0;
    // clang-format on
}

void TestDigitFilter::typedKey()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    FilteredBox f;
    // The clipboard is set for every row, so the paste rows have a known result.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    f.box->setText(QStringLiteral("52"));
    f.box->setCursorPosition(1);

    // Both press and release are sent, and the text is compared only after the release.
    QTest::sendKeyEvent(QTest::Press, f.box, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, f.box, key, text, modifiers);

    QCOMPARE(f.box->text(), expected);
    QCOMPARE(f.prompts.beeps, beeps);
}

void TestDigitFilter::focusKeysPass_data()
{
    // clang-format off
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // Tab carries "\t", and Shift+Tab comes both without a character and with character 11, so
    // both forms must move the focus.
    QTest::newRow("Tab") << Qt::Key_Tab << "\t" << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab without a character")
        << Qt::Key_Backtab << "" << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+Tab with character 11")
        << Qt::Key_Backtab << "\x0b" << Qt::KeyboardModifiers(Qt::ShiftModifier);
    // clang-format on
}

void TestDigitFilter::focusKeysPass()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // The window must be active and the box focused before the press, or no focus change can be
    // observed.
    FilteredBox f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.box->setFocus();
    QTRY_VERIFY(f.box->hasFocus());

    QTest::sendKeyEvent(QTest::Press, f.box, key, text, modifiers);

    // With two boxes, either direction lands in the other one.
    QTRY_VERIFY(f.next->hasFocus());
    QCOMPARE(f.prompts.beeps, 0);
}

void TestDigitFilter::contextMenuPasteIsNotFiltered()
{
    FilteredBox f;
    // These characters would be refused if typed: the minus and the point.
    QApplication::clipboard()->setText(QStringLiteral("-1.5"));
    f.box->paste(); // what the context menu's Paste runs
    QCOMPARE(f.box->text(), QStringLiteral("-1.5"));
    QCOMPARE(f.prompts.beeps, 0);
}

QTEST_MAIN(TestDigitFilter)
#include "test_digitfilter.moc"
