// The haulm-destruction dialogue behind Spel7, on a stand-in window with scripted prompts.

#include "periodfixture.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace brovin;

namespace {

// Description of the budding-date input box as the dialogue must open it; field is the prefilled
// text, which after a refusal is the refused answer.
QString budding(const QString& field = {})
{
    return describe(ScriptedPrompts::input(
        QStringLiteral("Например:12 июня записываем как 12.6(с точкой между цифрами) "),
        QStringLiteral("Укажите дату бутонизации-начала цветения?"), field));
}

QString destruction(const QString& field = {})
{
    // Must match the program's text character for character, including the \r that the budding
    // prompt lacks.
    return describe(ScriptedPrompts::input(
        QStringLiteral("Например:12 сентября записываем как 12.9\r(с точкой между цифрами) "),
        QStringLiteral("Укажите дату уничтожения ботвы?"), field));
}

// The refusal message quotes the answer as typed, so a Cancel gives empty parentheses.
QString buddingError(const QString& answer)
{
    return describe(
        ScriptedPrompts::message(QStringLiteral("Ошибка ввода даты (") + answer +
                                 QStringLiteral(") [Например:12 июня записываем как 12.6]")));
}

QString destructionError(const QString& answer)
{
    return describe(
        ScriptedPrompts::message(QStringLiteral("Ошибка ввода даты (") + answer +
                                 QStringLiteral(") [Например:12 сентября записываем как 12.9]")));
}

// period comes with its leading blank, e.g. " 121", as the rows pass it.
QString tooLong(const QString& period)
{
    return describe(ScriptedPrompts::message(
        QStringLiteral("Период клубнеобразования (") + period +
        QStringLiteral(")обычно не превышает 3 месяца?\rУкажите период от бутонизации до гибели "
                       "ботвы в днях")));
}

// The message for a period of zero days, when both dates name the same day.
QString zero()
{
    return describe(ScriptedPrompts::message(
        QStringLiteral("Период клубнеобразования ( 0) обычно составляет от 30 до 120 дней?\r"
                       "Ошибка при вводе Даты")));
}

// The dialogue cannot end without a period; a script that runs dry would loop for ever.
void stopWhenTheScriptRunsDry(PeriodFixture& f)
{
    // Called for each box; an input box with no answer queued prints the boxes so far and ends the
    // process, so the test fails instead of hanging.
    f.prompts.onBox = [&f](const Box& box) {
        if (box.kind == Box::Kind::Input && f.prompts.answers.isEmpty()) {
            std::fprintf(stderr, "No answer left for:\n%s\n",
                         qPrintable(describe(f.prompts.boxes).join(QLatin1Char('\n'))));
            std::abort();
        }
    };
}

} // namespace

class TestHaulmDestruction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogue_data();
    void dialogue();
    void spel7AgainRunsTheDialogueAgain();
    void ripenessGroupAfterTheDialogue();
};

// Each row gives the fixture's year, the answers in the order the boxes take them, the description
// of every box expected, and the text sQ must end with.
void TestHaulmDestruction::dialogue_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("expected");

    const QStringList dates{budding(), destruction()};

    // 12 June to 20 August: 18 days of June, 31 of July and 20 of August give 69, in either kind
    // of year.
    QTest::newRow("12.6 to 20.8 in a common year")
        << 2023 << QStringList{"12.6", "20.8"} << dates << "69";
    QTest::newRow("12.6 to 20.8 in a leap year")
        << 2024 << QStringList{"12.6", "20.8"} << dates << "69";
    // 29 + 31 + 31 + 29 = 120, the longest period taken without a message.
    QTest::newRow("1.6 to 29.9 is 120") << 2023 << QStringList{"1.6", "29.9"} << dates << "120";
    QTest::newRow("12.6 to 17.6 is 5") << 2023 << QStringList{"12.6", "17.6"} << dates << "5";
    // 1.6 to 23.7 is 29 + 23 = 52, the text sQ already holds, so no change is recorded.
    QTest::newRow("the period already in sQ")
        << 2023 << QStringList{"1.6", "23.7"} << dates << "52";
    QTest::newRow("1.6 to 30.9 is 121: message, then both dates again")
        << 2023 << QStringList{"1.6", "30.9", "12.6", "20.8"}
        << dates + QStringList{tooLong(" 121")} + dates << "69";
    // A zero-day period brings the zero message, then both prompts again.
    QTest::newRow("the same date twice: message, then both dates again")
        << 2023 << QStringList{"12.6", "12.6", "12.6", "17.6"}
        << dates + QStringList{zero()} + dates << "5";
    QTest::newRow("the same day with and without its year")
        << 2023 << QStringList{"12.6", "12.6.2023", "12.6", "17.6"}
        << dates + QStringList{zero()} + dates << "5";
    // A negative period brings no message, only both prompts again.
    QTest::newRow("destruction before budding: both dates again, silently")
        << 2023 << QStringList{"20.8", "12.6", "12.6", "20.8"} << dates + dates << "69";
    // A refused date shows an error and reopens the same prompt prefilled with it.
    QTest::newRow("32.13 refused and refilled")
        << 2023 << QStringList{"32.13", "12.6", "20.8"}
        << QStringList{budding(), buddingError("32.13"), budding("32.13"), destruction()} << "69";
    QTest::newRow("a refused destruction date refilled")
        << 2023 << QStringList{"12.6", "12,9", "20.8"}
        << QStringList{budding(), destruction(), destructionError("12,9"), destruction("12,9")}
        << "69";
    // Each reopened prompt holds the latest refused answer.
    QTest::newRow("a second refusal refills the second answer")
        << 2023 << QStringList{"abc", "12", "12.6", "20.8"}
        << QStringList{budding(),          buddingError("abc"), budding("abc"),
                       buddingError("12"), budding("12"),       destruction()}
        << "69";
    QTest::newRow("Cancel on the budding prompt")
        << 2023 << QStringList{"", "12.6", "20.8"}
        << QStringList{budding(), buddingError(""), budding(), destruction()} << "69";
    QTest::newRow("Cancel on the destruction prompt keeps the budding date")
        << 2023 << QStringList{"12.6", "", "20.8"}
        << QStringList{budding(), destruction(), destructionError(""), destruction()} << "69";
    // In 2023, 29.2 is refused; 1.3 to 1.4 is 31 days.
    QTest::newRow("29.2 refused in a common year")
        << 2023 << QStringList{"29.2", "1.3", "1.4"}
        << QStringList{budding(), buddingError("29.2"), budding("29.2"), destruction()} << "31";
    // In 2024, 29.2 to 1.4 is 1 + 31 = 32 days.
    QTest::newRow("29.2 taken in a leap year")
        << 2024 << QStringList{"29.2", "1.4"} << dates << "32";
    // Day 0 to day 365 of 2024.
    QTest::newRow("a whole leap year is 365 days")
        << 2024 << QStringList{"1.1", "31.12", "12.6", "20.8"}
        << dates + QStringList{tooLong(" 365")} + dates << "69";
    // The years in the dates count: 365 + 30 days, where the day and month alone would give 30.
    QTest::newRow("1.6.2005 to 1.7.2006 is 395 days, not 30")
        << 2023 << QStringList{"1.6.2005", "1.7.2006", "12.6", "20.8"}
        << dates + QStringList{tooLong(" 395")} + dates << "69";
    // 30 days of December 2005 and 15 of January 2006.
    QTest::newRow("1.12.2005 to 15.1.2006 is 45 days")
        << 2023 << QStringList{"1.12.2005", "15.1.2006"} << dates << "45";
    QTest::newRow("15.1.2006 to 1.12.2005 is negative")
        << 2023 << QStringList{"15.1.2006", "1.12.2005", "12.6", "17.6"} << dates + dates << "5";
    QTest::newRow("years far apart") << 2023 << QStringList{"1.6.1000", "1.6.9999", "12.6", "17.6"}
                                     << dates + QStringList{tooLong(" 3286817")} + dates << "5";
}

void TestHaulmDestruction::dialogue()
{
    QFETCH(int, year);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, expected);

    PeriodFixture f(year);
    for (const QString& answer : answers)
        f.prompts.answer(answer);
    // Installed first, so the wrapper below calls it after recording sQ.
    stopWhenTheScriptRunsDry(f);
    // sQ keeps its text until a period is accepted.
    const auto onBox = f.prompts.onBox;
    QStringList sQWhileAsking;
    // Records sQ's text at each box, then runs the guard.
    f.prompts.onBox = [&](const Box& box) {
        sQWhileAsking.append(f.sQ->text());
        onBox(box);
    };

    f.spel(7)->click();

    QCOMPARE(describe(f.prompts.boxes), boxes);
    // sQ still holds 52 at every box, so nothing is written while the dialogue asks.
    QCOMPARE(sQWhileAsking, QStringList(boxes.size(), QStringLiteral("52")));
    QCOMPARE(f.sQ->text(), expected);
    // Written once, as plain digits, which the period check leaves as they are.
    QCOMPARE(f.changes, expected == QStringLiteral("52") ? QStringList{} : QStringList{expected});
    // Spel7 stays selected after the dialogue.
    QCOMPARE(f.selected(), 7);
}

// A second click on the already selected Spel7 reopens the dialogue with new answers; the box list
// holds both runs.
void TestHaulmDestruction::spel7AgainRunsTheDialogueAgain()
{
    PeriodFixture f;
    stopWhenTheScriptRunsDry(f);
    f.prompts.answer(QStringLiteral("12.6")).answer(QStringLiteral("20.8"));
    f.spel(7)->click();
    QCOMPARE(f.sQ->text(), QStringLiteral("69"));

    f.prompts.answer(QStringLiteral("12.6")).answer(QStringLiteral("17.6"));
    f.spel(7)->click();
    QCOMPARE(f.sQ->text(), QStringLiteral("5"));
    QCOMPARE(describe(f.prompts.boxes),
             (QStringList{budding(), destruction(), budding(), destruction()}));
    QCOMPARE(f.selected(), 7);
}

void TestHaulmDestruction::ripenessGroupAfterTheDialogue()
{
    PeriodFixture f;
    stopWhenTheScriptRunsDry(f);
    f.prompts.answer(QStringLiteral("12.6")).answer(QStringLiteral("20.8"));
    f.spel(7)->click();
    QCOMPARE(f.sQ->text(), QStringLiteral("69"));

    // A group click after the dialogue writes that group's period, 60 for Spel4.
    f.spel(4)->click();
    QCOMPARE(f.sQ->text(), QStringLiteral("60"));
    QCOMPARE(f.selected(), 4);

    // Nothing of the last run is offered again.
    f.prompts.reset();
    // The guard is set again after reset.
    stopWhenTheScriptRunsDry(f);
    f.prompts.answer(QStringLiteral("1.6")).answer(QStringLiteral("29.9"));
    f.spel(7)->click();
    // The new run's prompts open empty, not prefilled with the first run's dates.
    QCOMPARE(describe(f.prompts.boxes), (QStringList{budding(), destruction()}));
    QCOMPARE(f.sQ->text(), QStringLiteral("120"));
}

// QTEST_MAIN creates the application the widgets need.
QTEST_MAIN(TestHaulmDestruction)
#include "test_haulmdestruction.moc"
