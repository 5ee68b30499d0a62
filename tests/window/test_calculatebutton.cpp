// A click on Command1, end to end: the texts of the lists go to the calculation and its
// rates, results or message come back into the window.

#include "mainwindow.h"
#include "rows.h"
#include "scriptedprompts.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using namespace brovin;

namespace {

// The same dates, 28.2 to 1.3, give different rates in these two years, as the data rows show.
constexpr int kCommonYear = 2023;
constexpr int kLeapYear = 2024;

// The results are written with the regional decimal separator.
QString regional(QString text)
{
    // Every '.' becomes the system decimal point, so the data are written with '.', and texts
    // without one, such as " " or "old 0", pass unchanged.
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QStringList regional(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts)
        result.append(regional(text));
    return result;
}

} // namespace

// Each test function gets a fresh hidden window from WindowTest; the rows that need another year
// set it on that window.
class TestCalculateButton : public WindowTest
{
    Q_OBJECT

public:
    TestCalculateButton() : WindowTest(kCommonYear, Showing::Hidden) {}

private Q_SLOTS:
    // Each row gives one rate per pair of neighbouring assessments, so n dates give n−1 rates and
    // sR's last row stays " "; with one date there is no pair and the mean rate is empty.
    void completedSeriesFillsEveryResult_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("severities");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("meanRate");

        QTest::newRow("four assessments in July")
            << kCommonYear << "52" << QStringList{"1.7", "11.7", "21.7", "31.7"}
            << QStringList{"1", "5", "25", "60"} << QStringList{"0.165", "0.185", "0.150", " "}
            << "10.98"
            << "5.7"
            << "0.167";
        QTest::newRow("equal and full severities are substituted")
            << kCommonYear << "52" << QStringList{"10.7", "20.7", "30.7", "9.8"}
            << QStringList{"20", "20", "100", "100"} << QStringList{"0.000", "0.760", "0.041", " "}
            << "38.19"
            << "19.9"
            << "0.267";
        QTest::newRow("two assessments: the mean is the one rate")
            << kCommonYear << "52" << QStringList{"1.7", "11.7"} << QStringList{"1", "5"}
            << QStringList{"0.165", " "} << "0.48"
            << "0.2"
            << "0.165";
        QTest::newRow("28 February to 1 March in a common year")
            << kCommonYear << "52" << QStringList{"28.2", "1.3"} << QStringList{"1", "5"}
            << QStringList{"1.651", " "} << "0.05"
            << "0.0"
            << "1.651";
        // Only the year differs from the row above, and the rate and loss change with it.
        QTest::newRow("28 February to 1 March in a leap year")
            << kLeapYear << "52" << QStringList{"28.2", "1.3"} << QStringList{"1", "5"}
            << QStringList{"0.825", " "} << "0.10"
            << "0.0"
            << "0.825";
        QTest::newRow("one assessment: no mean rate")
            << kCommonYear << "52" << QStringList{"1.7"} << QStringList{"1"} << QStringList{" "}
            << "0.00"
            << "0.0"
            << "";
    }
    void completedSeriesFillsEveryResult()
    {
        QFETCH(int, year);
        QFETCH(QString, period);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, severities);
        QFETCH(QStringList, rates);
        QFETCH(QString, loss);
        QFETCH(QString, area);
        QFETCH(QString, meanRate);

        // Set after init built the window, this overrides the fixture's common year for the
        // leap-year row.
        m_window->setYearSource([year] { return year; });
        enterSeries(dates, severities);
        m_window->sQ->setText(period);
        // rSR starts with a text of its own, so the check shows that the click overwrote it, with
        // the empty text in the one-assessment row.
        m_window->rSR->setText("old");
        click();

        QCOMPARE(rowTexts(m_window->sR), regional(rates));
        QCOMPARE(m_window->sPoter->text(), regional(loss));
        QCOMPARE(m_window->sW->text(), regional(area));
        QCOMPARE(m_window->rSR->text(), regional(meanRate));
        QVERIFY(m_prompts.boxes.isEmpty());
    }

    // The rates column is what sR must hold afterwards: rows for the pairs before the failing one
    // get new rates and the rest keep their "old n" texts; with equal dates in rows 3 and 4, rows
    // 1 and 2 are rated and rows 3 and 4 stay old.
    void stoppedSeriesKeepsTheResults_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("severities");
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("message");

        QTest::newRow("same date twice at the start")
            << QStringList{"1.7", "1.7", "21.7", "31.7"} << QStringList{"1", "5", "25", "60"}
            << QStringList{"old 0", "old 1", "old 2", "old 3"}
            << "Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты должны различаться!";
        QTest::newRow("equal dates in rows 2 and 3 after two good pairs")
            << QStringList{"1.7", "11.7", "21.7", "21.7"} << QStringList{"1", "5", "25", "60"}
            << QStringList{"0.165", "0.185", "old 2", "old 3"}
            << "Ошибка ввода Даты учетов(учеты № 3 и  4). Соседние учеты должны различаться!";
        QTest::newRow("a later date earlier in the year")
            << QStringList{"11.7", "1.7", "21.7", "31.7"} << QStringList{"1", "5", "25", "60"}
            << QStringList{"old 0", "old 1", "old 2", "old 3"}
            << "Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты должны различаться!";
        QTest::newRow("falling severity at the start")
            << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"5", "1", "25", "60"}
            << QStringList{"old 0", "old 1", "old 2", "old 3"}
            << "Ошибка ввода данных (учеты № 1 и  2).";
        QTest::newRow("falling severity in the second pair")
            << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"1", "5", "3", "60"}
            << QStringList{"0.165", "old 1", "old 2", "old 3"}
            << "Ошибка ввода данных (учеты № 2 и  3).";
        // Rows 1 and 2 have both equal dates and a falling severity, yet only the date message
        // shows, so dates are checked first.
        QTest::newRow("equal dates come before falling severities")
            << QStringList{"1.7", "1.7", "21.7", "31.7"} << QStringList{"5", "1", "25", "60"}
            << QStringList{"old 0", "old 1", "old 2", "old 3"}
            << "Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты должны различаться!";
        // A blank severity stops the series with no box at all; the rate of the pair before it
        // stays, as in the falling-severity rows.
        QTest::newRow("a severity never entered ends silently")
            << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"1", "5", " ", "60"}
            << QStringList{"0.165", "old 1", "old 2", "old 3"} << "";
        QTest::newRow("a blank severity with equal dates ends silently")
            << QStringList{"1.7", "1.7", "21.7", "31.7"} << QStringList{"1", " ", "25", "60"}
            << QStringList{"old 0", "old 1", "old 2", "old 3"} << "";
    }
    void stoppedSeriesKeepsTheResults()
    {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, severities);
        QFETCH(QStringList, rates);
        QFETCH(QString, message);

        enterSeries(dates, severities);
        // Filled after enterSeries, which blanks sR, so that untouched rows can be told apart from
        // rows the click wrote.
        replaceRows(m_window->sR, {"old 0", "old 1", "old 2", "old 3"});
        m_window->sPoter->setText("old loss");
        m_window->sW->setText("old area");
        m_window->rSR->setText("old mean");

        // The rates that passed are already in place when the message shows.
        QStringList ratesAtMessage;
        // tell calls onBox while the click is still running, so this captures sR at the moment the
        // message appears.
        m_prompts.onBox = [&](const Box&) { ratesAtMessage = rowTexts(m_window->sR); };
        click();

        QCOMPARE(rowTexts(m_window->sR), regional(rates));
        QCOMPARE(m_window->sPoter->text(), QString("old loss"));
        QCOMPARE(m_window->sW->text(), QString("old area"));
        QCOMPARE(m_window->rSR->text(), QString("old mean"));
        // An empty message means the series ended silently; otherwise exactly one message box must
        // have been shown.
        if (message.isEmpty()) {
            QVERIFY(m_prompts.boxes.isEmpty());
        } else {
            QCOMPARE(m_prompts.boxes, QList<Box>{ScriptedPrompts::message(message)});
            QCOMPARE(ratesAtMessage, regional(rates));
        }
    }

    // Each count leaves no pair to rate, including one beyond the range of a 64-bit integer; the
    // click then writes the zero loss and area and clears the mean rate.
    void countBelowTwoGivesNoPair_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << "";
        QTest::newRow("one") << "1";
        QTest::newRow("negative") << "-5";
        QTest::newRow("far below zero") << "-99999999999999999999";
    }
    void countBelowTwoGivesNoPair()
    {
        QFETCH(QString, count);
        // Pasted: the key filter lets no minus sign through.
        m_window->sNx->setText(count);
        m_window->rSR->setText("old mean");
        click();

        QVERIFY(m_prompts.boxes.isEmpty());
        QCOMPARE(m_window->sPoter->text(), regional("0.00"));
        QCOMPARE(m_window->sW->text(), regional("0.0"));
        QCOMPARE(m_window->rSR->text(), QString());
    }

    // The second click reuses the window: only its own message is recorded, the first click having
    // shown none. Since it stops at pair 3–4, the first three rates and the loss from the first
    // click remain.
    void eachClickStartsAfresh()
    {
        enterSeries({"1.7", "11.7", "21.7", "31.7"}, {"1", "5", "25", "60"});
        click();
        replaceRows(m_window->sX, {"1", "5", "25", "20"});
        click();
        QCOMPARE(m_prompts.boxes,
                 QList<Box>{ScriptedPrompts::message("Ошибка ввода данных (учеты № 3 и  4).")});
        QCOMPARE(rowTexts(m_window->sR), regional(QStringList{"0.165", "0.185", "0.150", " "}));
        QCOMPARE(m_window->sPoter->text(), regional("10.98"));
    }

private:
    // Types the count, then writes the series straight into the lists.
    void enterSeries(const QStringList& dates, const QStringList& severities)
    {
        // The count goes in as text, as typing would put it, and the lists get exactly the given
        // rows.
        m_window->sNx->setText(QString::number(dates.size()));
        replaceRows(m_window->sTx, dates);
        replaceRows(m_window->sX, severities);
        // sR gets one blank row per date, the same " " that the completed rows expect in sR's last
        // row.
        replaceRows(m_window->sR, QStringList(dates.size(), " "));
    }

    // A left-button press and release on Command1, sent as mouse events instead of a direct call
    // of its slot.
    void click() { QTest::mouseClick(m_window->Command1, Qt::LeftButton); }
};

QTEST_MAIN(TestCalculateButton)
#include "test_calculatebutton.moc"
