// A table pasted from a spreadsheet, read as the series it gives: the texts each row of sTx
// and sX holds afterwards, and the cells refused.

#include "pastedtable.h"

#include <QTest>

using namespace brovin;

// Registering the enum as a metatype lets QTest store PastedTable::Outcome in a data column and
// QFETCH read it back.
Q_DECLARE_METATYPE(PastedTable::Outcome)

namespace {

// Passed to readPastedTable as the year for dates typed without one, so the row "29.2" in the
// refused-cells case is refused.
constexpr int kYear = 2023; // a common year: 29.2 is no date without a leap year written

// n rows of the same assessment, as text and as the lists would hold it.
QString repeatedRows(qsizetype n)
{
    // Each pass adds one tab-separated line, so n passes give exactly n rows. This feeds the cases
    // at 32767 and 32768 rows, which sit either side of the row limit.
    QString text;
    for (qsizetype k = 0; k < n; ++k)
        text += QStringLiteral("12.6\t1\n");
    return text;
}

} // namespace

class TestPastedTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheSeries_data();
    void readsTheSeries();
};

// Each row gives the clipboard text and the whole expected result: the outcome, the row count, the
// texts sTx and sX hold, and the refusals in order. A refused or missing cell shows up in its list
// as the blank entry " ", so a row keeps its place in the series.
void TestPastedTable::readsTheSeries_data()
{
    // clang-format off
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<PastedTable::Outcome>("outcome");
    QTest::addColumn<qsizetype>("rows");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<QStringList>("refused");

    using O = PastedTable::Outcome;
    // The empty list, used where nothing is refused or where no table is read at all.
    const QStringList none;
    QTest::newRow("tabs, as a spreadsheet copies") << "12.6\t1\n19.6\t5.5\n26.6\t100\n" << O::Series << qsizetype(3) << QStringList{"12.6", "19.6", "26.6"} << QStringList{"1", "5.5", "100"} << none;
    QTest::newRow("semicolons and CRLF") << "12.6;1\r\n19.6;5\r\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << none;
    QTest::newRow("no line break after the last row") << "12.6\t1\n19.6\t5" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << none;
    QTest::newRow("a header is skipped") << "Дата\tПораженность, %\n12.6\t1\n19.6\t5\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"1", "5"} << none;
    QTest::newRow("decimal comma becomes a point") << "12.6\t12,5\n19.6\t20,25%\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"12.5", "20.25%"} << none;
    QTest::newRow("zero becomes 0.01") << "12.6\t0\n19.6\t0,0\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"0.01", "0.01"} << none;
    QTest::newRow("dates with their year") << "12.06.2024\t1\n29.2.2024\t2\n" << O::Series << qsizetype(2) << QStringList{"12.06.2024", "29.2.2024"} << QStringList{"1", "2"} << none;
    QTest::newRow("blanks around cells, blank rows around the block, empty cells after it") << "\n \t \n  12.6 \t 1 \t\t\n19.6\t2\t\t\n\t\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"1", "2"} << none;
    QTest::newRow("quoted cells, one with a line break") << "\"12.6\"\t\"1\"\n\"19.6\n\"\t\"2\"\n" << O::Series << qsizetype(2) << QStringList{"12.6", "19.6"} << QStringList{"1", "2"} << none;
    // With no closing quote, the first date cell keeps the quote as its first character. "\"12.6"
    // is therefore no date: its entry becomes " ", but the row still counts.
    QTest::newRow("a quote left open is an ordinary character") << "\"12.6\t1\n19.6\t2\n" << O::Series << qsizetype(2) << QStringList{" ", "19.6"} << QStringList{"1", "2"} << QStringList{"учет № 1: дата (\"12.6)"};
    // Refusals are numbered by row, with the header not present here, and each names the column
    // and the cell text. Row 6 ("\t") lies inside the block, so it counts and is refused twice,
    // unlike blank rows at the block's edges. 100 is accepted elsewhere, but 150 and -3 are
    // refused.
    QTest::newRow("refused cells keep the blank entry")
        << "12.6\t1\n32.13\t5\n26.6\t150\n3.7\tн/д\n10.7\t\n\t\n29.2\t-3\n"
        << O::Series << qsizetype(7)
        << QStringList{"12.6", " ", "26.6", "3.7", "10.7", " ", " "}
        << QStringList{"1", "5", " ", " ", " ", " ", " "}
        << QStringList{"учет № 2: дата (32.13)", "учет № 3: пораженность (150)", "учет № 4: пораженность (н/д)", "учет № 5: пораженность ()", "учет № 6: дата ()", "учет № 6: пораженность ()", "учет № 7: дата (29.2)", "учет № 7: пораженность (-3)"};
    // A first row that holds digits is taken as data rather than skipped as a header, so 12.13 is
    // refused as row 1's date.
    QTest::newRow("a first row with digits is data, not a header") << "12.13\t5\n19.6\t5\n" << O::Series << qsizetype(2) << QStringList{" ", "19.6"} << QStringList{"5", "5"} << QStringList{"учет № 1: дата (12.13)"};
    QTest::newRow("one row, its severity empty") << "1.6\t\n" << O::Series << qsizetype(1) << QStringList{"1.6"} << QStringList{" "} << QStringList{"учет № 1: пораженность ()"};
    // 32767 rows are read in full; the next case, with one more row, gives TooManyRows with the
    // count but empty lists.
    QTest::newRow("the largest count") << repeatedRows(32767) << O::Series << qsizetype(32767) << QStringList(32767, "12.6") << QStringList(32767, "1") << none;
    QTest::newRow("too many rows") << repeatedRows(32768) << O::TooManyRows << qsizetype(32768) << none << none << none;
    // The NoTable cases all report zero rows: empty or blank text, text without two columns, three
    // columns, or a header with no data under it.
    QTest::newRow("empty clipboard") << "" << O::NoTable << qsizetype(0) << none << none << none;
    QTest::newRow("blanks only") << " \n\t\n" << O::NoTable << qsizetype(0) << none << none << none;
    QTest::newRow("plain text") << "просто текст" << O::NoTable << qsizetype(0) << none << none << none;
    QTest::newRow("one column") << "12.6\n19.6\n" << O::NoTable << qsizetype(0) << none << none << none;
    QTest::newRow("three columns") << "1\t12.6\t5\n2\t19.6\t10\n" << O::NoTable << qsizetype(0) << none << none << none;
    QTest::newRow("a header alone") << "Дата\tПораженность\n" << O::NoTable << qsizetype(0) << none << none << none;
    // clang-format on
}

void TestPastedTable::readsTheSeries()
{
    QFETCH(QString, clipboard);
    QFETCH(PastedTable::Outcome, outcome);
    QFETCH(qsizetype, rows);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(QStringList, refused);

    // Every field of the result is compared, so a stray refusal or a shifted entry fails the case.
    const PastedTable table = readPastedTable(clipboard, kYear);
    QCOMPARE(table.outcome, outcome);
    QCOMPARE(table.rows, rows);
    QCOMPARE(table.dates, dates);
    QCOMPARE(table.severities, severities);
    QCOMPARE(table.refused, refused);
}

// The appless main creates no QApplication, since reading a table needs none.
QTEST_APPLESS_MAIN(TestPastedTable)
#include "test_pastedtable.moc"
