// The ripeness groups and the period check, on a stand-in window with scripted prompts.

#include "modalboxes.h"
#include "periodfixture.h"
#include "qtprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace brovin;

namespace {

// The title and text of the correction box, opened when the period is above 120.
const QString kCorrectionTitle = QStringLiteral("Ошибка при вводе");
// The real box shows the \r as a line break \n, as correctionOnARealInputBox checks.
const QString kCorrectionPrompt =
    QStringLiteral("Период клубнеобразования обычно не превышает 3 месяца?\r"
                   "Укажите период от бутонизации до гибели ботвы в днях");

// One expected correction box per default text, in the order the boxes open.
QStringList correctionPrompts(const QStringList& defaults)
{
    QStringList lines;
    for (const QString& defaultText : defaults)
        lines.append(
            describe(ScriptedPrompts::input(kCorrectionPrompt, kCorrectionTitle, defaultText)));
    return lines;
}

// Types the characters into the box; "\b" is Backspace.
void type(QLineEdit* box, const QString& keys)
{
    // Each key is a separate key click, so the check runs after every character; only ASCII keys
    // are typed, so toLatin1 keeps them.
    for (const QChar key : keys) {
        if (key == QLatin1Char('\b'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, key.toLatin1());
    }
}

// Types 9 after the 52 that sQ holds, which opens the correction prompt with 529.
void type9After52(PeriodFixture& f)
{
    QCOMPARE(f.sQ->text(), QStringLiteral("52"));
    // Moves the cursor to the end without selecting, so the 9 is appended.
    f.sQ->end(false);
    type(f.sQ, QStringLiteral("9"));
}

} // namespace

class TestPeriodCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ripenessGroups_data();
    void ripenessGroups();
    void typedPeriodKeepsTheGroup();
    void typing_data();
    void typing();
    void correctionAnswers_data();
    void correctionAnswers();
    void pasted_data();
    void pasted();
    void manyRefusals_data();
    void manyRefusals();
    void correctionOnARealInputBox();
};

// Each group click writes its period with a leading blank, and the check rewrites it without the
// blank, so each click gives two changes: Spel1 40, Spel2 46, Spel3 52, Spel4 60, Spel5 64, Spel6
// 84. A click on the group already selected still writes.
void TestPeriodCheck::ripenessGroups_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("changes");

    QTest::newRow("Spel6 leaves 84") << QList<int>{6} << QStringList{" 84", "84"};
    QTest::newRow("Spel1 leaves 40 without the blank") << QList<int>{1} << QStringList{" 40", "40"};
    QTest::newRow("Spel3 already selected writes 52 again")
        << QList<int>{3} << QStringList{" 52", "52"};
    QTest::newRow("Spel5 then Spel2") << QList<int>{5, 2} << QStringList{" 64", "64", " 46", "46"};
    QTest::newRow("Spel4 twice writes twice")
        << QList<int>{4, 4} << QStringList{" 60", "60", " 60", "60"};
}

void TestPeriodCheck::ripenessGroups()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, changes);

    PeriodFixture f;
    for (const int number : clicks)
        f.spel(number)->click();

    QCOMPARE(f.changes, changes);
    QCOMPARE(f.sQ->text(), changes.last());
    QCOMPARE(f.selected(), clicks.last());
    // Group clicks never open a box.
    QVERIFY(f.prompts.boxes.isEmpty());
}

// Typing a period leaves the selected group as it is, and a click on that group brings back its
// own 46.
void TestPeriodCheck::typedPeriodKeepsTheGroup()
{
    PeriodFixture f;
    f.spel(2)->click();
    f.sQ->selectAll();
    type(f.sQ, QStringLiteral("70"));
    QCOMPARE(f.sQ->text(), QStringLiteral("70"));
    QCOMPARE(f.selected(), 2);

    // Back to the group's own period with a click on the group already selected.
    f.spel(2)->click();
    QCOMPARE(f.sQ->text(), QStringLiteral("46"));
    QCOMPARE(f.selected(), 2);
    QVERIFY(f.prompts.boxes.isEmpty());
}

void TestPeriodCheck::typing_data()
{
    // With overWholeText the keys replace the selected 52; otherwise the cursor goes to the end
    // and the keys are appended.
    QTest::addColumn<bool>("overWholeText");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("expected");

    // Backspace over the whole selection empties sQ, which falls back to 52.
    QTest::newRow("deleting the whole text gives 52")
        << true << "\b" << QStringList{} << QStringList{} << "52";
    QTest::newRow("0 over the whole text gives 52")
        << true << "0" << QStringList{} << QStringList{} << "52";
    QTest::newRow("120 over the whole text is accepted")
        << true << "120" << QStringList{} << QStringList{} << "120";
    // Typed one key at a time, 1 and 12 pass and only 121 opens the prompt, prefilled with 121;
    // the answer 60 ends it.
    QTest::newRow("121 over the whole text opens the prompt")
        << true << "121" << QStringList{"60"} << QStringList{"121"} << "60";
    QTest::newRow("9 after 52 opens the prompt with 529")
        << false << "9" << QStringList{"60"} << QStringList{"529"} << "60";
    QTest::newRow("deleting the 2 of 52 leaves 5")
        << false << "\b" << QStringList{} << QStringList{} << "5";
}

void TestPeriodCheck::typing()
{
    QFETCH(bool, overWholeText);
    QFETCH(QString, keys);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, defaults);
    QFETCH(QString, expected);

    PeriodFixture f;
    for (const QString& answer : answers)
        f.prompts.answer(answer);
    if (overWholeText)
        f.sQ->selectAll();
    else
        f.sQ->end(false);
    type(f.sQ, keys);

    QCOMPARE(f.sQ->text(), expected);
    QCOMPARE(describe(f.prompts.boxes), correctionPrompts(defaults));
    // Spel3, selected at the start, stays selected.
    QCOMPARE(f.selected(), 3);
}

// Each row starts from the prompt prefilled with 529; laterDefaults are the prefilled texts of the
// prompts reopened after refused answers.
void TestPeriodCheck::correctionAnswers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("laterDefaults"); // after the first prompt, with 529
    QTest::addColumn<QString>("expected");

    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    // 10^30 as the nearest double, written in plain digits.
    const QString hugeAsRead = QStringLiteral("1000000000000000019884624838656");
    // More digits than a double holds: read as the largest finite double.
    const QString endless(400, QLatin1Char('9'));
    const QString largestDouble = QStringLiteral(
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
        "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
        "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
        "168738177180919299881250404026184124858368");

    QTest::newRow("letters only give 52") << QStringList{"abc"} << QStringList{} << "52";
    QTest::newRow("75.5 gives 76") << QStringList{"75.5"} << QStringList{} << "76";
    // 120.5 rounds half to even to 120, so it is accepted.
    QTest::newRow("120.5 gives 120, half to even")
        << QStringList{"120.5"} << QStringList{} << "120";
    QTest::newRow("0.4 gives 52") << QStringList{"0.4"} << QStringList{} << "52";
    QTest::newRow("0.6 gives 1") << QStringList{"0.6"} << QStringList{} << "1";
    QTest::newRow("40 with a blank in front gives 40")
        << QStringList{" 40"} << QStringList{} << "40";
    // An empty answer, as a Cancel gives, falls back to 52.
    QTest::newRow("Cancel gives 52") << QStringList{""} << QStringList{} << "52";
    QTest::newRow("200 then 60: the prompt again with 200")
        << QStringList{"200", "60"} << QStringList{"200"} << "60";
    // Accepting 529 unchanged is a refusal and reopens the prompt.
    QTest::newRow("OK on 529 asks again") << QStringList{"529", "7"} << QStringList{"529"} << "7";
    QTest::newRow("200 then Cancel") << QStringList{"200", ""} << QStringList{"200"} << "52";
    QTest::newRow("-5 gives 52") << QStringList{"-5"} << QStringList{} << "52";
    QTest::newRow("-99999 gives 52") << QStringList{"-99999"} << QStringList{} << "52";
    QTest::newRow("-0.6 gives 52") << QStringList{"-0.6"} << QStringList{} << "52";
    QTest::newRow("40000, beyond 16 bits, is above 120")
        << QStringList{"40000", "60"} << QStringList{"40000"} << "60";
    QTest::newRow("32767 is above 120")
        << QStringList{"32767", "60"} << QStringList{"32767"} << "60";
    QTest::newRow("-32768 gives 52") << QStringList{"-32768"} << QStringList{} << "52";
    // Numbers above 120 written as other digits: the prompt shows them as plain digits, and
    // the first answer that is a valid period ends the check.
    QTest::newRow("32767.6 is above 120")
        << QStringList{"32767.6", "60"} << QStringList{"32768"} << "60";
    QTest::newRow("a 31-digit number is above 120")
        << QStringList{huge, "60"} << QStringList{hugeAsRead} << "60";
    QTest::newRow("400 digits are above 120")
        << QStringList{endless, "60"} << QStringList{largestDouble} << "60";
    QTest::newRow("a 31-digit negative number gives 52")
        << QStringList{"-" + huge} << QStringList{} << "52";
    // The refused " 200" comes back as 200; 60 then ends the check without another box.
    QTest::newRow("200 with a blank, then 60: no prompt after the valid answer")
        << QStringList{" 200", "60"} << QStringList{"200"} << "60";
    // Each refusal is shown rounded: 200.3 as 200, 300.4 as 300.
    QTest::newRow("200.3 then 300.4 then 60")
        << QStringList{"200.3", "300.4", "60"} << QStringList{"200", "300"} << "60";
}

void TestPeriodCheck::correctionAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, laterDefaults);
    QFETCH(QString, expected);

    PeriodFixture f;
    for (const QString& answer : answers)
        f.prompts.answer(answer);
    type9After52(f);

    QCOMPARE(f.sQ->text(), expected);
    QCOMPARE(describe(f.prompts.boxes), correctionPrompts(QStringList{"529"} + laterDefaults));
}

// insert puts the whole text in at once, so the check sees only the finished text and opens no
// box.
void TestPeriodCheck::pasted_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("negative") << "-5"
                              << "52";
    QTest::newRow("below 16 bits") << "-99999"
                                   << "52";
    // Reading stops at e, so 1e30 reads as 1.
    QTest::newRow("no exponents") << "1e30"
                                  << "1";
    QTest::newRow("a word after the number") << "12 дней"
                                             << "12";
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("half to even up") << "53.5"
                                     << "54";
    QTest::newRow("half to even down") << "52.5"
                                       << "52";
    // The comma is not read as a decimal separator; reading stops at it.
    QTest::newRow("a comma ends the number") << "75,9"
                                             << "75";
}

void TestPeriodCheck::pasted()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    PeriodFixture f;
    f.sQ->selectAll();
    f.sQ->insert(pasted);

    QCOMPARE(f.sQ->text(), expected);
    QVERIFY(f.prompts.boxes.isEmpty());
}

void TestPeriodCheck::manyRefusals_data()
{
    QTest::addColumn<QString>("refusal");

    QTest::newRow("200") << "200";
    QTest::newRow("200 with a blank, rewritten each time") << " 200";
}

// 10000 refusals and then 60: the number of prompts grows with the answers while the stack does
// not.
void TestPeriodCheck::manyRefusals()
{
    QFETCH(QString, refusal);
    const int refusals = 10000;

    PeriodFixture f;
    for (int i = 0; i < refusals; ++i)
        f.prompts.answer(refusal);
    f.prompts.answer(QStringLiteral("60"));

    // Every prompt must open at the same depth of the call stack.
    QSet<quintptr> depths;
    // The address of a local marks the stack depth at each box; one address for all 10001 boxes
    // shows that the prompts open from a loop, not from nested calls.
    f.prompts.onBox = [&depths](const Box&) {
        const char probe = 0;
        depths.insert(reinterpret_cast<quintptr>(&probe));
    };
    type9After52(f);

    QCOMPARE(f.sQ->text(), QStringLiteral("60"));
    QCOMPARE(f.prompts.boxes.size(), 1 + refusals);
    // The last refused prompt is prefilled with 200, even when the refusal was " 200".
    QCOMPARE(f.prompts.boxes.at(refusals).defaultText, QStringLiteral("200"));
    QCOMPARE(depths.size(), 1);
}

// Runs the correction through QtPrompts on a real QInputDialog, which a watcher answers when it
// opens.
void TestPeriodCheck::correctionOnARealInputBox()
{
    QWidget window;
    auto* sQ = new QLineEdit(QStringLiteral("52"), &window);
    std::array<QRadioButton*, 7> spel{};
    for (QRadioButton*& button : spel)
        button = new QRadioButton(&window);
    QtPrompts prompts(&window);
    PeriodControl control(PeriodControls{sQ, spel}, prompts, [] { return 2023; });
    window.show();

    QString title;
    QString label;
    QString field;
    // Records the box's title, label and text, then accepts 75.5, so that the modal box closes and
    // the check goes on.
    const ModalBoxWatcher answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        label = box->labelText();
        field = box->textValue();
        box->setTextValue(QStringLiteral("75.5"));
        box->accept();
    });

    sQ->end(false);
    type(sQ, QStringLiteral("9"));

    QCOMPARE(title, kCorrectionTitle);
    QCOMPARE(label, QStringLiteral("Период клубнеобразования обычно не превышает 3 месяца?\n"
                                   "Укажите период от бутонизации до гибели ботвы в днях"));
    QCOMPARE(field, QStringLiteral("529"));
    // 75.5 rounds half to even to 76.
    QCOMPARE(sQ->text(), QStringLiteral("76"));
}

QTEST_MAIN(TestPeriodCheck)
#include "test_periodcheck.moc"
