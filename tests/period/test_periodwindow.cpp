// The period controls in the real main window: the ripeness groups, a typed period and the
// haulm-destruction dialogue reach sQ and the calculation.

#include "calculation.h"
#include "fakeplatform.h"
#include "format.h"
#include "mainwindow.h"
#include "rows.h"
#include "scriptedprompts.h"
#include "stdstrings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace brovin;

namespace {

// The three assessment dates and severities written into sTx and sX; row n of one list pairs with
// row n of the other, and the expected calculation below takes the same texts.
const QStringList kDates{"1.7", "11.7", "21.7"};
const QStringList kSeverities{"1", "5", "25"};

// Results are written with the regional decimal separator.
QString shown(double value, brovin::Pattern pattern)
{
    // The expected texts are built with the system's decimal point, so the comparisons hold under
    // whatever regional setting the tests run with.
    return QString::fromStdString(
        brovin::formatNumber(value, pattern, QLocale::system().decimalPoint().toStdString()));
}

} // namespace

class TestPeriodWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedPeriodAfterAGroup();
    void haulmDestructionInTheWindowYear_data();
    void haulmDestructionInTheWindowYear();
};

void TestPeriodWindow::typedPeriodAfterAGroup()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    MainWindow window(prompts, platform);
    // The year is fixed so that the window and the expected calculate(…, 2023) below work in the
    // same year.
    window.setYearSource([] { return 2023; });
    // writeRows only overwrites rows the window's lists already have, so the three texts land in
    // the first three rows of each list.
    writeRows(window.sTx, kDates);
    writeRows(window.sX, kSeverities);

    window.Spel2->click();
    QCOMPARE(window.sQ->text(), QStringLiteral("46"));
    // Selecting first makes the typed keys replace the group's 46 instead of being appended to it.
    window.sQ->selectAll();
    QTest::keyClicks(window.sQ, QStringLiteral("70"));
    QCOMPARE(window.sQ->text(), QStringLiteral("70"));
    QVERIFY(window.Spel2->isChecked());

    window.Command1->click();

    const brovin::Calculation expected =
        brovin::calculate(3, 70, stdStrings(kDates), stdStrings(kSeverities), 2023);
    QCOMPARE(expected.outcome, brovin::Outcome::Completed);
    QCOMPARE(window.sW->text(), shown(expected.area, brovin::Pattern::Area));
    // The loss divides the area by the typed 70, not the group's 46; the next line makes sure the
    // two divisions print differently, so this check really tells them apart.
    QCOMPARE(window.sPoter->text(), shown(100.0 * expected.area / 70, brovin::Pattern::Loss));
    QVERIFY(window.sPoter->text() != shown(100.0 * expected.area / 46, brovin::Pattern::Loss));
    QVERIFY(window.Spel2->isChecked());
    QVERIFY(prompts.boxes.isEmpty());
}

void TestPeriodWindow::haulmDestructionInTheWindowYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("29.2 in a leap year") << 2024 << QStringList{"29.2", "1.4"} << 2 << "32";
    QTest::newRow("29.2 refused in a common year")
        << 2023 << QStringList{"29.2", "1.3", "1.4"} << 4 << "31";
    QTest::newRow("12.6 to 20.8 in a leap year")
        << 2024 << QStringList{"12.6", "20.8"} << 2 << "69";
}

void TestPeriodWindow::haulmDestructionInTheWindowYear()
{
    QFETCH(int, year);
    QFETCH(QStringList, answers);
    QFETCH(int, boxes);
    QFETCH(QString, expected);

    ScriptedPrompts prompts;
    for (const QString& answer : answers)
        prompts.answer(answer);
    // The dialogue cannot end without a period; a script that runs dry would loop for ever.
    prompts.onBox = [&prompts](const Box& box) {
        // onBox runs before ask takes an answer, so an empty queue here means this input box would
        // get none; QFAIL would only return from this lambda and the dialogue would ask again, so
        // the process is stopped instead.
        if (box.kind == Box::Kind::Input && prompts.answers.isEmpty()) {
            std::fprintf(stderr, "No answer left for the box titled %s\n", qPrintable(box.title));
            std::abort();
        }
    };
    FakePlatform platform;
    MainWindow window(prompts, platform);
    window.setYearSource([year] { return year; });

    window.Spel7->click();

    QCOMPARE(window.sQ->text(), expected);
    // Each answer is taken by one input box, so in the common-year row, with three answers and
    // four boxes, one box is a message besides the three inputs.
    QCOMPARE(prompts.boxes.size(), boxes);
    QVERIFY(window.Spel7->isChecked());
    QVERIFY(!window.Spel3->isChecked());

    // Choosing another group after the dialogue sets that group's period and clears Spel7.
    window.Spel4->click();
    QCOMPARE(window.sQ->text(), QStringLiteral("60"));
    QVERIFY(!window.Spel7->isChecked());
}

QTEST_MAIN(TestPeriodWindow)
#include "test_periodwindow.moc"
