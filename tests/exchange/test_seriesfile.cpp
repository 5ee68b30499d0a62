// One series as a CSV file in brovin-calc's format: what the window writes, and what it reads
// back from files written by it, by brovin-calc's users or by hand.

#include "seriesfile.h"

#include <QTest>

using namespace brovin;

namespace {

// Passed to readSeriesFile as the year for dates written without one.
constexpr int kYear = 2023;

// The header plus n rows of series A. 32767 rows read back whole; 32768 are refused with a single
// problem.
QByteArray repeatedRows(int n)
{
    QByteArray text = "series,date,severity\n";
    for (int k = 0; k < n; ++k)
        text += "A,12.6,1\n";
    return text;
}

} // namespace

class TestSeriesFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesOneSeriesThatReadsBack();
    void readsTheFirstSeries_data();
    void readsTheFirstSeries();
};

// The file the window writes must read back to the same series, with the name, blanks and period
// intact.
void TestSeriesFile::writesOneSeriesThatReadsBack()
{
    const QStringList dates{"12.6", " ", "26.6", ""};
    const QStringList severities{"1", "5,5", " ", "0.01"};
    // The name holds a comma and quotes, so every row quotes it and doubles its inner quotes.
    // "5,5" is quoted for its comma, rows end in CRLF, and the period appears only in the first
    // row. Both " " and "" are written as empty cells.
    const QByteArray file = seriesFileText(QStringLiteral("поле 2, сорт \"Невский\""), dates,
                                           severities, QStringLiteral("60"));
    QCOMPARE(file, QByteArray("series,date,severity,period\r\n"
                              "\"поле 2, сорт \"\"Невский\"\"\",12.6,1,60\r\n"
                              "\"поле 2, сорт \"\"Невский\"\"\",,\"5,5\",\r\n"
                              "\"поле 2, сорт \"\"Невский\"\"\",26.6,,\r\n"
                              "\"поле 2, сорт \"\"Невский\"\"\",,0.01,\r\n"));

    const SeriesFileReading reading = readSeriesFile(file, kYear);
    QVERIFY2(reading.series, qPrintable(reading.problems.join(QLatin1Char('\n'))));
    QCOMPARE(reading.series->name, QStringLiteral("поле 2, сорт \"Невский\""));
    // Both the blank entry and the empty text come back as a row not entered yet.
    QCOMPARE(reading.series->dates, (QStringList{"12.6", " ", "26.6", " "}));
    QCOMPARE(reading.series->severities, (QStringList{"1", "5,5", " ", "0.01"}));
    QCOMPARE(reading.series->period, QStringLiteral("60"));
    // All rows name one series, so no further series is reported.
    QVERIFY(!reading.series->moreSeries);
}

void TestSeriesFile::readsTheFirstSeries_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("dates"); // empty when the file is refused
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<QString>("period");
    QTest::addColumn<bool>("moreSeries");
    QTest::addColumn<QStringList>("problems");

    const QStringList none;
    // Header cells match with surrounding spaces and in any case. The quoted "y, z" stays one
    // field, so each row still has four fields.
    QTest::newRow("columns in any order and case, other columns ignored") << QByteArray("Severity , note,DATE,Series\n1,x,12.6,A\n5,\"y, z\",19.6,A\n") << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << QString() << false << none;
    // The byte order mark and blank lines are skipped, and an empty period comes back as an empty
    // string.
    QTest::newRow("byte order mark, CRLF, blank lines, empty period") << QByteArray("\xEF\xBB\xBFseries,date,severity,period\r\n\r\nA,12.6,1,\r\n\r\nA,19.6,5,\r\n") << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << QString() << false << none;
    QTest::newRow("a severity of 0 as the prompt stores it") << QByteArray("series,date,severity\nA,12.6,0\nA,19.6,5\n") << QStringList{"12.6", "19.6"} << QStringList{"0.01", "5"} << QString() << false << none;
    // Reading stops at the first series. B's bad date and open quote raise no problem, the period
    // comes from A's first row (130, not 60), and moreSeries is set.
    QTest::newRow("more series: the first one, its period from its first row") << QByteArray("series,date,severity,period\nA,12.6,1,130\nA,19.6,5,60\nB,1.7,1,84\nB,32.13,1,\nB,\"open\n") << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << QString("130") << true << none;
    QTest::newRow("the largest count") << repeatedRows(32767) << QStringList(32767, "12.6") << QStringList(32767, "1") << QString() << false << none;
    QTest::newRow("too many rows") << repeatedRows(32768) << none << none << QString() << false << QStringList{"учетов больше 32767"};
    QTest::newRow("cells that fail the checks") << QByteArray("series,date,severity\nA,12.6,1\nA,32.13,5\nA,19.6,150\nA,26.6,н/д\n") << none << none << QString() << false << QStringList{"строка 3: дата (32.13)", "строка 4: пораженность (150)", "строка 5: пораженность (н/д)"};
    // Bytes that are not UTF-8 refuse the whole file with one problem.
    QTest::newRow("not UTF-8") << QByteArray("series,date,severity\nA,12.6,1\n\xcf\xee\xeb\xe5,19.6,5\n") << none << none << QString() << false << QStringList{"текст не в кодировке UTF-8"};
    QTest::newRow("empty file") << QByteArray() << none << none << QString() << false << QStringList{"файл пустой"};
    QTest::newRow("a column missing") << QByteArray("series,date\nA,12.6\n") << none << none << QString() << false << QStringList{"в первой строке нужны столбцы series, date и severity"};
    QTest::newRow("no rows") << QByteArray("series,date,severity\n") << none << none << QString() << false << QStringList{"в файле нет учетов"};
    QTest::newRow("more fields than the header") << QByteArray("series,date,severity\nA,12.6,1\nA,19.6,12,5\n") << none << none << QString() << false << QStringList{"строка 3: полей 4, а в первой строке 3"};
    QTest::newRow("a quote left open") << QByteArray("series,date,severity\nA,12.6,1\nA,\"19.6,5\n") << none << none << QString() << false << QStringList{"строка 3: ошибка в кавычках"};
    QTest::newRow("text after a closing quote") << QByteArray("series,date,severity\nA,\"12.6\"x,1\n") << none << none << QString() << false << QStringList{"строка 2: ошибка в кавычках"};
    // clang-format on
}

void TestSeriesFile::readsTheFirstSeries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(QString, period);
    QFETCH(bool, moreSeries);
    QFETCH(QStringList, problems);

    const SeriesFileReading reading = readSeriesFile(file, kYear);
    QCOMPARE(reading.problems, problems);
    // A series comes back exactly when there are no problems, so refused cases end at the return
    // below.
    QCOMPARE(reading.series.has_value(), problems.isEmpty());
    if (!reading.series)
        return;
    // Every accepted case names its series A.
    QCOMPARE(reading.series->name, QStringLiteral("A"));
    QCOMPARE(reading.series->dates, dates);
    QCOMPARE(reading.series->severities, severities);
    QCOMPARE(reading.series->period, period);
    QCOMPARE(reading.series->moreSeries, moreSeries);
}

// The appless main runs without a QApplication; the file is read from bytes in memory.
QTEST_APPLESS_MAIN(TestSeriesFile)
#include "test_seriesfile.moc"
