/*
 * Data-driven Qt tests of AssessmentEntry on an EntryWindow with scripted prompts. Each case
 * queues answers, then drives the entry by direct calls to askDate and askSeverity, by clicks on
 * rows and labels, by keys, or by pasting into sNx. It then compares the recorded boxes, through
 * describe(), with the boxes helpers, together with the texts and selections of the four lists.
 * Each _data function adds the columns that its test fetches in the same order, and the test runs
 * once per row. The cases cover which answers are accepted, what a click on each list asks, bulk
 * entry from the two labels, and rebuilding the lists when sNx's text changes.
 */
#include "boxes.h"
#include "entrywindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <optional>

using namespace brovin;

namespace {

// Queues the answers; the empty text stands for Cancel.
void script(ScriptedPrompts& prompts, const QStringList& answers)
{
    // Answers are consumed in queue order, one for each input box that opens.
    for (const QString& answer : answers)
        prompts.answer(answer);
}

} // namespace

// Each slot with a _data partner runs once for each newRow its partner adds.
class TestAssessmentEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void askDate_data();
    void askDate();
    void askSeverity_data();
    void askSeverity();
    void selectionHandlers_data();
    void selectionHandlers();
    void bulkEntry_data();
    void bulkEntry();
    void rebuildFromTyping_data();
    void rebuildFromTyping();
    void rebuildFromPasting_data();
    void rebuildFromPasting();
    void rebuildDiscardsEntriesAndSelection();
    void clickOnSelectedRowOpensPromptOnce_data();
    void clickOnSelectedRowOpensPromptOnce();
    void keyboardMoveOpensPrompt();
    void focusArrivingOpensNothing();
};

// The year goes to EntryWindow, so the entry's year source decides whether 29.2 exists. The row is
// 0-based while the prompt title numbers row + 1. "current" is written to sTx beforehand, and the
// prompt must be filled with expectedDefault.
void TestAssessmentEntry::askDate_data()
{
    // clang-format off
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedDefault");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("messages");

    // Rebuilt rows hold this single blank, so it is the untouched state of an entry.
    const QString blank = QStringLiteral(" ");
    // An accepted answer comes back exactly as typed, with no trimming or padding.
    QTest::newRow("assessment 1, stored as typed")
        << 2023 << 0 << blank << "12.7" << blank << true << QStringList();
    QTest::newRow("assessment 10") << 2023 << 9 << blank << "1.6" << blank << true << QStringList();
    QTest::newRow("filled with the current entry")
        << 2023 << 1 << "15.6" << "15.6" << "15.6" << true << QStringList();
    // An empty current text is offered as the default as it stands.
    QTest::newRow("filled with the empty text") << 2023 << 1 << "" << "3.7" << "" << true
                                                << QStringList();
    QTest::newRow("blanks kept as typed")
        << 2023 << 0 << blank << " 12.7 " << blank << true << QStringList();
    QTest::newRow("with a year") << 2023 << 0 << blank << "12.7.2020" << blank << true
                                 << QStringList();
    // A refused date gives an empty result and one error message quoting the answer.
    QTest::newRow("32.13 refused") << 2023 << 0 << blank << "32.13" << blank << false
                                   << QStringList{boxes::dateError("32.13")};
    // Cancel counts as the empty answer, so the error shows empty parentheses.
    QTest::newRow("Cancel refused with empty parentheses")
        << 2023 << 0 << blank << "" << blank << false << QStringList{boxes::dateError("")};
    // The lone blank is refused even though it is the default offered.
    QTest::newRow("OK on the lone blank") << 2023 << 0 << blank << " " << blank << false
                                          << QStringList{boxes::dateError(" ")};
    // 29.2 fails for 2023 but passes for 2024, by the year column alone.
    QTest::newRow("29.2 in a common year") << 2023 << 0 << blank << "29.2" << blank << false
                                           << QStringList{boxes::dateError("29.2")};
    QTest::newRow("29.2 in a leap year") << 2024 << 0 << blank << "29.2" << blank << true
                                         << QStringList();
    QTest::newRow("comma is no separator") << 2023 << 0 << blank << "12,7" << blank << false
                                           << QStringList{boxes::dateError("12,7")};
    // clang-format on
}

void TestAssessmentEntry::askDate()
{
    QFETCH(int, year);
    QFETCH(int, row);
    QFETCH(QString, current);
    QFETCH(QString, answer);
    QFETCH(QString, expectedDefault);
    QFETCH(bool, accepted);
    QFETCH(QStringList, messages);

    // The year passed here is what the entry's year lambda returns.
    EntryWindow w(year);
    // Ten rows are needed for the "assessment 10" case on row 9; changing the text rebuilds the
    // lists.
    w.sNx->setText(QStringLiteral("10"));
    w.sTx->item(row)->setText(current);
    // Only one answer is queued: a refused date must not ask again.
    w.prompts.answer(answer);

    // The optional holds a value only when the date was accepted.
    const std::optional<QString> result = w.entry->askDate(row);

    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(*result, answer);
    // The date prompt comes first, followed only by the messages the case expects.
    QCOMPARE(describe(w.prompts.boxes),
             QStringList{boxes::date(row + 1, expectedDefault)} + messages);
    // Asking writes nothing.
    QCOMPARE(w.sTx->item(row)->text(), current);
}

void TestAssessmentEntry::askSeverity_data()
{
    // clang-format off
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<std::optional<QString>>("expected");
    QTest::addColumn<QStringList>("messages");

    using Result = std::optional<QString>;
    const QString blank = QStringLiteral(" ");
    // The smallest severity, given back for answers that are zero or not a number.
    const Result least = QStringLiteral("0.01");
    QTest::newRow("assessment 1, stored as typed")
        << 0 << blank << "15.5" << Result("15.5") << QStringList();
    QTest::newRow("assessment 10") << 9 << blank << "2" << Result("2") << QStringList();
    // The current sX text becomes the default of the prompt.
    QTest::newRow("filled with the current entry")
        << 1 << "7.5" << "7.5" << Result("7.5") << QStringList();
    // The answer is returned as typed, text after the number included.
    QTest::newRow("kept with what follows the number")
        << 1 << blank << "12.5%" << Result("12.5%") << QStringList();
    // Each of these five answers, "0,5" among them, comes back as 0.01 with no message.
    QTest::newRow("0 becomes 0.01") << 1 << blank << "0" << least << QStringList();
    QTest::newRow("0.0 becomes 0.01") << 1 << blank << "0.0" << least << QStringList();
    QTest::newRow("abc becomes 0.01") << 1 << blank << "abc" << least << QStringList();
    QTest::newRow("lone blank becomes 0.01") << 1 << blank << " " << least << QStringList();
    QTest::newRow("0,5 becomes 0.01") << 1 << blank << "0,5" << least << QStringList();
    // 100 is the top of the range and is accepted. 100.5, -3 and -0.001 fall outside and get the
    // range error quoting the answer.
    QTest::newRow("100 accepted") << 1 << blank << "100" << Result("100") << QStringList();
    QTest::newRow("100.5 refused")
        << 1 << blank << "100.5" << Result() << QStringList{boxes::rangeError("100.5")};
    QTest::newRow("-3 refused") << 1 << blank << "-3" << Result()
                                << QStringList{boxes::rangeError("-3")};
    QTest::newRow("tiny negative refused")
        << 1 << blank << "-0.001" << Result() << QStringList{boxes::rangeError("-0.001")};
    // Cancel returns no value and shows nothing, unlike askDate, which reports empty parentheses.
    QTest::newRow("Cancel is silent") << 1 << blank << "" << Result() << QStringList();
    // clang-format on
}

void TestAssessmentEntry::askSeverity()
{
    QFETCH(int, row);
    QFETCH(QString, current);
    QFETCH(QString, answer);
    QFETCH(std::optional<QString>, expected);
    QFETCH(QStringList, messages);

    // The default year is 2023, which does not matter for severities.
    EntryWindow w;
    w.sNx->setText(QStringLiteral("10"));
    w.sX->item(row)->setText(current);
    w.prompts.answer(answer);

    QCOMPARE(w.entry->askSeverity(row), expected);
    // The severity prompt is filled with the current sX text.
    QCOMPARE(describe(w.prompts.boxes), QStringList{boxes::severity(row + 1, current)} + messages);
    QCOMPARE(w.sX->item(row)->text(), current);
}

// dateBefore and severityBefore go into row 1 of sTx and sX, the answers are queued, and shown
// lists the boxes expected in order. dateAfter and severityAfter are the row 1 texts expected
// afterwards.
void TestAssessmentEntry::selectionHandlers_data()
{
    // clang-format off
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("dateBefore");
    QTest::addColumn<QString>("severityBefore");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("dateAfter");
    QTest::addColumn<QString>("severityAfter");

    using namespace boxes;
    const QString b = QStringLiteral(" ");
    // Every row works on assessment 2 (row 1).

    QTest::newRow("sTx: date, then the severity at once")
        << "sTx" << b << b << QStringList{"12.7", "15.5"}
        << QStringList{date(2, b), severity(2, b)} << "12.7" << "15.5";
    // A refused date changes nothing and opens no severity prompt.
    QTest::newRow("sTx: 32.13 refused, nothing changes, no severity prompt")
        << "sTx" << b << b << QStringList{"32.13"}
        << QStringList{date(2, b), dateError("32.13")} << b << b;
    // The accepted date that was there is kept after Cancel.
    QTest::newRow("sTx: Cancel shows empty parentheses, nothing changes")
        << "sTx" << "12.6" << b << QStringList{""}
        << QStringList{date(2, "12.6"), dateError("")} << "12.6" << b;
    // After a date, the severity prompt opens only when sX still holds the blank; "20" here and ""
    // below both suppress it.
    QTest::newRow("sTx: no severity prompt after an entered severity")
        << "sTx" << b << "20" << QStringList{"12.7"} << QStringList{date(2, b)} << "12.7"
        << "20";
    QTest::newRow("sTx: no severity prompt after the empty text")
        << "sTx" << "" << "" << QStringList{"12.7"} << QStringList{date(2, "")} << "12.7" << "";
    // After an accepted date, a cancelled or refused severity turns the blank in sX into the empty
    // text.
    QTest::newRow("sTx: severity cancelled leaves the empty text")
        << "sTx" << b << b << QStringList{"12.7", ""}
        << QStringList{date(2, b), severity(2, b)} << "12.7" << "";
    QTest::newRow("sTx: severity refused leaves the empty text")
        << "sTx" << b << b << QStringList{"12.7", "100.5"}
        << QStringList{date(2, b), severity(2, b), rangeError("100.5")} << "12.7" << "";

    // The sX handler mirrors sTx: the date prompt follows only when sTx holds the blank.
    QTest::newRow("sX: severity, then the date at once")
        << "sX" << b << b << QStringList{"15.5", "12.7"}
        << QStringList{severity(2, b), date(2, b)} << "12.7" << "15.5";
    QTest::newRow("sX: Cancel is silent and changes nothing")
        << "sX" << b << "15.5" << QStringList{""} << QStringList{severity(2, "15.5")} << b
        << "15.5";
    QTest::newRow("sX: -3 refused, no date prompt")
        << "sX" << b << b << QStringList{"-3"} << QStringList{severity(2, b), rangeError("-3")}
        << b << b;
    // "0" is stored as 0.01, and the cancelled date turns the blank in sTx into the empty text.
    QTest::newRow("sX: date cancelled leaves the empty text")
        << "sX" << b << b << QStringList{"0", ""}
        << QStringList{severity(2, b), date(2, b), dateError("")} << "" << "0.01";
    // Because sTx already holds a date, only the severity is asked.
    QTest::newRow("sX: no date prompt after an entered date")
        << "sX" << "12.7" << "15.5" << QStringList{"30"} << QStringList{severity(2, "15.5")}
        << "12.7" << "30";

    // A click on sNuch always asks the date and then the severity, whatever either answer was.
    QTest::newRow("sNuch: both answered")
        << "sNuch" << b << b << QStringList{"12.7", "15.5"}
        << QStringList{date(2, b), severity(2, b)} << "12.7" << "15.5";
    // A failed answer on sNuch turns a blank into the empty text, but leaves accepted texts alone,
    // as the next two rows show.
    QTest::newRow("sNuch: Cancel on both leaves the empty text in both")
        << "sNuch" << b << b << QStringList{"", ""}
        << QStringList{date(2, b), dateError(""), severity(2, b)} << "" << "";
    QTest::newRow("sNuch: Cancel on both keeps accepted texts")
        << "sNuch" << "12.7" << "15.5" << QStringList{"", ""}
        << QStringList{date(2, "12.7"), dateError(""), severity(2, "15.5")} << "12.7" << "15.5";
    QTest::newRow("sNuch: refused answers keep accepted texts")
        << "sNuch" << "12.7" << "15.5" << QStringList{"32.13", "-3"}
        << QStringList{date(2, "12.7"), dateError("32.13"), severity(2, "15.5"),
                       rangeError("-3")}
        << "12.7" << "15.5";
    // A refused date still leads to the severity prompt, and the blank date becomes the empty
    // text.
    QTest::newRow("sNuch: the severity asked after a refused date")
        << "sNuch" << b << b << QStringList{"32.13", "40"}
        << QStringList{date(2, b), dateError("32.13"), severity(2, b)} << "" << "40";
    // An empty text offered as the default and cancelled stays empty in both lists.
    QTest::newRow("sNuch: the empty text stays empty")
        << "sNuch" << "" << "" << QStringList{"", ""}
        << QStringList{date(2, ""), dateError(""), severity(2, "")} << "" << "";
    // clang-format on
}

void TestAssessmentEntry::selectionHandlers()
{
    QFETCH(QString, list);
    QFETCH(QString, dateBefore);
    QFETCH(QString, severityBefore);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, dateAfter);
    QFETCH(QString, severityAfter);

    EntryWindow w;
    // The window must be shown and exposed so that clicks reach the list viewports.
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.sTx->item(1)->setText(dateBefore);
    w.sX->item(1)->setText(severityBefore);
    script(w.prompts, answers);
    // Found by the object name that EntryWindow gives each list.
    auto* clicked = w.window.findChild<QListWidget*>(list);

    // The click selects row 1, and the selection handler opens the prompts.
    EntryWindow::clickRow(clicked, 1);

    QCOMPARE(describe(w.prompts.boxes), shown);
    const QString b = QStringLiteral(" ");
    // Only row 1 changes; rows 0 and 2 keep their blanks.
    QCOMPARE(EntryWindow::texts(w.sTx), (QStringList{b, dateAfter, b}));
    QCOMPARE(EntryWindow::texts(w.sX), (QStringList{b, severityAfter, b}));
    // The rates in sR are never written by these handlers.
    QCOMPARE(EntryWindow::texts(w.sR), QStringList(3, b));
    // Only the clicked list has a selection, on the clicked row.
    for (QListWidget* other : {w.sNuch, w.sTx, w.sX, w.sR})
        QCOMPARE(EntryWindow::selectedRows(other), other == clicked ? QList<int>{1} : QList<int>{});
}

// label names the ClickableLabel clicked, and count is written to sNx. before fills the list that
// label writes, answers are queued, shown lists the boxes expected, and after is that list's texts
// afterwards.
void TestAssessmentEntry::bulkEntry_data()
{
    // clang-format off
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("after");

    using namespace boxes;
    const QString b = QStringLiteral(" ");

    // Alluch asks each row's date in turn; a cancelled row shows the error and keeps its text.
    QTest::newRow("dates: Cancel skips its row")
        << "Alluch" << "3" << QStringList{b, b, b} << QStringList{"12.6", "", "26.6"}
        << QStringList{date(1, b), date(2, b), dateError(""), date(3, b)}
        << QStringList{"12.6", b, "26.6"};
    // Answering the blank default counts as refused: the error quotes the blank and the row stays
    // blank.
    QTest::newRow("dates: OK on every prompt keeps accepted dates")
        << "Alluch" << "3" << QStringList{"12.6", b, "26.6"} << QStringList{"12.6", b, "26.6"}
        << QStringList{date(1, "12.6"), date(2, b), dateError(b), date(3, "26.6")}
        << QStringList{"12.6", b, "26.6"};
    QTest::newRow("dates: refused answer keeps the accepted date")
        << "Alluch" << "2" << QStringList{"12.6", "20.6"} << QStringList{"32.13", "21.6"}
        << QStringList{date(1, "12.6"), dateError("32.13"), date(2, "20.6")}
        << QStringList{"12.6", "21.6"};
    // On AllsX a blank answer is stored as 0.01, while answering the empty default with the empty
    // text is Cancel and leaves "".
    QTest::newRow("severities: OK on every prompt")
        << "AllsX" << "4" << QStringList{"15", b, "", b} << QStringList{"15", b, "", b}
        << QStringList{severity(1, "15"), severity(2, b), severity(3, ""), severity(4, b)}
        << QStringList{"15", "0.01", "", "0.01"};
    // Cancel is silent, 100.5 shows the range error, and both leave their rows; 100 is accepted.
    QTest::newRow("severities: Cancel and refusals skip their rows")
        << "AllsX" << "3" << QStringList{"10", "20", b} << QStringList{"", "100.5", "100"}
        << QStringList{severity(1, "10"), severity(2, "20"), rangeError("100.5"),
                       severity(3, b)}
        << QStringList{"10", "20", "100"};
    // "2.9" gives two rows, so exactly two prompts open.
    QTest::newRow("dates: count read as its whole part")
        << "Alluch" << "2.9" << QStringList{b, b} << QStringList{"1.6", "2.6"}
        << QStringList{date(1, b), date(2, b)} << QStringList{"1.6", "2.6"};
    // With no rows, clicking the label opens no box at all.
    QTest::newRow("dates: empty count opens nothing")
        << "Alluch" << "" << QStringList() << QStringList() << QStringList() << QStringList();
    QTest::newRow("severities: count 0 opens nothing")
        << "AllsX" << "0" << QStringList() << QStringList() << QStringList() << QStringList();
    // clang-format on
}

void TestAssessmentEntry::bulkEntry()
{
    QFETCH(QString, label);
    QFETCH(QString, count);
    QFETCH(QStringList, before);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, after);

    EntryWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Setting the count rebuilds the lists to before.size() rows, which the next check confirms.
    w.sNx->setText(count);
    const bool dates = label == QLatin1String("Alluch");
    QListWidget* written = dates ? w.sTx : w.sX;
    QListWidget* other = dates ? w.sX : w.sTx;
    QCOMPARE(written->count(), before.size());
    for (int k = 0; k < before.size(); ++k)
        written->item(k)->setText(before.at(k));
    script(w.prompts, answers);

    // A plain left click on the label starts the bulk run.
    QTest::mouseClick(dates ? w.Alluch : w.AllsX, Qt::LeftButton);

    QCOMPARE(describe(w.prompts.boxes), shown);
    QCOMPARE(EntryWindow::texts(written), after);
    // The other list and the rates are never touched, nor any selection.
    QCOMPARE(EntryWindow::texts(other), QStringList(before.size(), QStringLiteral(" ")));
    QCOMPARE(EntryWindow::texts(w.sR), QStringList(before.size(), QStringLiteral(" ")));
    for (QListWidget* list : {w.sNuch, w.sTx, w.sX, w.sR})
        QVERIFY(EntryWindow::selectedRows(list).isEmpty());
}

// counts lists the number of sNuch rows seen after each text change, in order.
void TestAssessmentEntry::rebuildFromTyping_data()
{
    // clang-format off
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QList<int>>("counts"); // the count after each rebuild

    // End and then Shift+Home select the whole "3", so the 5 replaces it in one change.
    QTestEventList five;
    five.addKeyClick(Qt::Key_End);
    five.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);
    five.addKeyClick(Qt::Key_5);
    QTest::newRow("5 over the selected text") << "3" << five << QList<int>{5};

    // Home and two Deletes take "34" to "4" and then to the empty text, which gives no rows.
    QTestEventList erase;
    erase.addKeyClick(Qt::Key_Home);
    erase.addKeyClick(Qt::Key_Delete);
    erase.addKeyClick(Qt::Key_Delete);
    QTest::newRow("Delete down to the empty text")
        << "34" << erase << QList<int>{4, 0};

    // Replacing the whole text with 0 is one change, to zero rows.
    QTestEventList zero;
    zero.addKeyClick(Qt::Key_Home);
    zero.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    zero.addKeyClick(Qt::Key_0);
    QTest::newRow("0 typed") << "3" << zero << QList<int>{0};

    // Each keystroke is its own change: 1 row, then 12.
    QTestEventList twelve;
    twelve.addKeyClick(Qt::Key_1);
    twelve.addKeyClick(Qt::Key_2);
    QTest::newRow("1 then 2 typed into the empty box") << "" << twelve << QList<int>{1, 12};

    // The sixth digit makes 327670, above the largest count, so the lists empty; 32767 still gives
    // its full rows.
    QTestEventList large;
    for (Qt::Key key : {Qt::Key_3, Qt::Key_2, Qt::Key_7, Qt::Key_6, Qt::Key_7, Qt::Key_0})
        large.addKeyClick(key);
    QTest::newRow("32767 then a sixth digit typed")
        << "" << large << QList<int>{3, 32, 327, 3276, 32767, 0};

    // Deleting leading digits shrinks the lists each time: 2767, 767, 67.
    QTestEventList shrinking;
    shrinking.addKeyClick(Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        shrinking.addKeyClick(Qt::Key_Delete);
    QTest::newRow("fewer rows after more")
        << "32767" << shrinking << QList<int>{2767, 767, 67};

    // With the digit filter on sNx, none of these keys changes "3", so no change is recorded.
    QTestEventList refused;
    refused.addKeyClick(Qt::Key_Period);
    refused.addKeyClick(Qt::Key_Backspace);
    refused.addKeyClick(Qt::Key_Minus);
    QTest::newRow("refused keys rebuild nothing") << "3" << refused << QList<int>{};
    // clang-format on
}

void TestAssessmentEntry::rebuildFromTyping()
{
    QFETCH(QString, start);
    QFETCH(QTestEventList, keys);
    QFETCH(QList<int>, counts);

    EntryWindow w;
    // The starting text is set before the handler below is connected, so its own rebuild is not
    // recorded.
    w.sNx->setText(start);
    QList<int> rebuilt;
    QStringList lastNumbers;
    // Connected after the entry's own handler, so it runs after the rebuild and sees the new
    // sNuch.
    QObject::connect(w.sNx, &QLineEdit::textChanged, w.sNuch, [&] {
        const int n = w.sNuch->count();
        rebuilt.append(n);
        // The last row's number is kept to check that the numbering reaches the count.
        lastNumbers.append(n > 0 ? w.sNuch->item(n - 1)->text() : QString());
    });
    // The cursor is put at the end so that typed digits append; cases that need a selection make
    // it themselves.
    w.sNx->setCursorPosition(start.size());

    keys.simulate(w.sNx);

    QCOMPARE(rebuilt, counts);
    for (int k = 0; k < counts.size(); ++k)
        QCOMPARE(lastNumbers.at(k), counts.at(k) > 0 ? QString::number(counts.at(k)) : QString());
    // Without any change the count stays at the start: "3" gives 3.
    const int n = counts.isEmpty() ? start.toInt() : counts.last();
    QCOMPARE(w.sTx->count(), n);
    QCOMPARE(w.sX->count(), n);
    QCOMPARE(w.sR->count(), n);
    QStringList numbers;
    for (int k = 1; k <= n; ++k)
        numbers.append(QString::number(k));
    QCOMPARE(EntryWindow::texts(w.sNuch), numbers);
    // Typing into sNx never opens a box.
    QVERIFY(w.prompts.boxes.isEmpty());
}

void TestAssessmentEntry::rebuildFromPasting_data()
{
    // clang-format off
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("count");

    // Only a leading whole number counts: "3.9" gives 3, and " 4 rows" gives 4 despite the blank
    // and the word.
    QTest::newRow("3.9") << "3.9" << 3;
    QTest::newRow("leading blank and trailing word") << " 4 rows" << 4;
    // 32767 is the largest count accepted; anything above it, negatives, words and thirty nines
    // give no rows.
    QTest::newRow("largest count") << "32767" << 32767;
    QTest::newRow("one above the largest count") << "32768" << 0;
    QTest::newRow("40000") << "40000" << 0;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("below -32767") << "-40000" << 0;
    QTest::newRow("a word") << "abc" << 0;
    QTest::newRow("huge") << QString(30, QLatin1Char('9')) << 0;
    // clang-format on
}

void TestAssessmentEntry::rebuildFromPasting()
{
    QFETCH(QString, pasted);
    QFETCH(int, count);

    EntryWindow w;
    // Pasting takes the text from the clipboard, so the test sets it there first.
    QGuiApplication::clipboard()->setText(pasted);
    w.sNx->selectAll();
    w.sNx->paste(); // as the box's context menu does

    // The pasted text stays in the box as it is, even where it is not digits.
    QCOMPARE(w.sNx->text(), pasted);
    for (QListWidget* list : {w.sNuch, w.sTx, w.sX, w.sR})
        QCOMPARE(list->count(), count);
    if (count > 0) {
        // The last row is numbered with the count, and its rate is the blank.
        QCOMPARE(w.sNuch->item(count - 1)->text(), QString::number(count));
        QCOMPARE(w.sR->item(count - 1)->text(), QStringLiteral(" "));
    }
    // Pasting opens no box either.
    QVERIFY(w.prompts.boxes.isEmpty());
}

void TestAssessmentEntry::rebuildDiscardsEntriesAndSelection()
{
    EntryWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Clicking sTx row 2 asks the date and then the severity, since sX there is blank.
    w.prompts.answer(QStringLiteral("12.7")).answer(QStringLiteral("15.5"));
    EntryWindow::clickRow(w.sTx, 2);
    // A rate written directly, to show that the rebuild clears sR too.
    w.sR->item(0)->setText(QStringLiteral("0.123"));
    QCOMPARE(EntryWindow::selectedRows(w.sTx), QList<int>{2});

    // The same count, written differently, still rebuilds.
    w.sNx->setText(QStringLiteral("03"));

    // Every list returns to the blank in each of the three rows.
    const QStringList blanks(3, QStringLiteral(" "));
    QCOMPARE(EntryWindow::texts(w.sTx), blanks);
    QCOMPARE(EntryWindow::texts(w.sX), blanks);
    QCOMPARE(EntryWindow::texts(w.sR), blanks);
    // The rebuild leaves no row selected in any list.
    for (QListWidget* list : {w.sNuch, w.sTx, w.sX, w.sR})
        QVERIFY(EntryWindow::selectedRows(list).isEmpty());
    QCOMPARE(w.prompts.boxes.size(), 2); // the two answered before the rebuild
}

// firstAnswers serve a click on a fresh row, and secondAnswers a click on the same, now selected,
// row; secondShown lists what the second click must show.
void TestAssessmentEntry::clickOnSelectedRowOpensPromptOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("firstAnswers");
    QTest::addColumn<QStringList>("secondAnswers");
    QTest::addColumn<QStringList>("secondShown");

    using namespace boxes;
    // The second click on sTx asks only the date, filled with 12.7, because sX now holds 15.5.
    QTest::newRow("sTx") << "sTx" << QStringList{"12.7", "15.5"} << QStringList{"13.7"}
                         << QStringList{date(2, "12.7")};
    QTest::newRow("sX") << "sX" << QStringList{"15.5", "12.7"} << QStringList{"16"}
                        << QStringList{severity(2, "15.5")};
    // sNuch asks both again, each filled with what the first click stored.
    QTest::newRow("sNuch") << "sNuch" << QStringList{"12.7", "15.5"}
                           << QStringList{"13.7", "16"}
                           << QStringList{date(2, "12.7"), severity(2, "15.5")};
    // clang-format on
}

void TestAssessmentEntry::clickOnSelectedRowOpensPromptOnce()
{
    QFETCH(QString, list);
    QFETCH(QStringList, firstAnswers);
    QFETCH(QStringList, secondAnswers);
    QFETCH(QStringList, secondShown);

    EntryWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    auto* clicked = w.window.findChild<QListWidget*>(list);

    script(w.prompts, firstAnswers);
    EntryWindow::clickRow(clicked, 1);
    // One box per answer, and no repeat from the selection settling.
    QCOMPARE(w.prompts.boxes.size(), firstAnswers.size()); // a new row: one run of prompts

    // The boxes are cleared so that the comparison below covers the second click alone.
    w.prompts.reset();
    script(w.prompts, secondAnswers);
    EntryWindow::clickRow(clicked, 1);
    QCOMPARE(describe(w.prompts.boxes), secondShown);
    // The row stays selected after the second click.
    QCOMPARE(EntryWindow::selectedRows(clicked), QList<int>{1});
}

void TestAssessmentEntry::keyboardMoveOpensPrompt()
{
    EntryWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Severities on rows 0 and 1 keep a severity prompt from following each date.
    w.sX->item(0)->setText(QStringLiteral("5"));
    w.sX->item(1)->setText(QStringLiteral("5"));
    w.prompts.answer(QStringLiteral("1.7")).answer(QStringLiteral("2.7"));
    // The click asks the date of row 0 and consumes "1.7".
    EntryWindow::clickRow(w.sTx, 0);

    // Moving the current row with the keyboard asks the date of row 1, as a click would.
    QTest::keyClick(w.sTx, Qt::Key_Down);

    QCOMPARE(describe(w.prompts.boxes), (QStringList{boxes::date(1, " "), boxes::date(2, " ")}));
    QCOMPARE(EntryWindow::texts(w.sTx), (QStringList{"1.7", "2.7", " "}));
}

void TestAssessmentEntry::focusArrivingOpensNothing()
{
    EntryWindow w;
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Focus starts in sNx, and each list then receives it as a Tab move would give it.
    w.sNx->setFocus();
    for (QListWidget* list : {w.sNuch, w.sTx, w.sX}) {
        list->setFocus(Qt::TabFocusReason);
        // Focus arrives through events, so the comparison retries until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }
    QTest::keyClick(w.sX, Qt::Key_Tab);
    QTest::keyClick(w.sNx, Qt::Key_Tab);

    // Focus alone selects no row and opens no prompt.
    QVERIFY(w.prompts.boxes.isEmpty());
    for (QListWidget* list : {w.sNuch, w.sTx, w.sX, w.sR})
        QVERIFY(EntryWindow::selectedRows(list).isEmpty());
}

// Creates the application object that the widgets and the clipboard need, then runs every slot.
QTEST_MAIN(TestAssessmentEntry)
#include "test_assessmententry.moc"
