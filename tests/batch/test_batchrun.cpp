/*
 * Tests the batch calculation end to end through BatchFixture. Each test writes CSV text to a
 * temporary file, runs it through the library, and compares the output rows, the error text and
 * the exit status with expected strings. Data-driven slots cover encodings, separators, column
 * names, broken and out-of-order rows, periods and quoting. Other slots check precise output
 * against calculate() and against references worked by hand or by Gauss-Legendre quadrature. The
 * rest cover interleaved series, HeldText's spill to a file, the year given to dates that lack
 * one, and series that must not continue across files.
 */
#include "batchfixture.h"
#include "calculation.h"
#include "heldtext.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

// Every output that has rows begins with this line. The tests index a row's fields by it:
// fields[3] is area, [4] mean_rate, [5] loss, [6] the rates joined by ';', [7] the message, and
// [8] to [10] are audpc, raudpc and audps.
const QByteArray kHeader = "series,assessments,status,area,mean_rate,loss,rates,message,audpc,"
                           "raudpc,audps\n";
// Four date,severity lines without a series name. seriesRows puts a name in front of each.
const QByteArray kFirstExample = "1.7,1\n11.7,5\n21.7,25\n31.7,60\n";
// The worked example's rows: the window's numbers, and the trapezoids by hand:
// (1 + 5) / 2 × 10 + (5 + 25) / 2 × 10 + (25 + 60) / 2 × 10 = 605 %·days over 30 days, and
// the stairs 605 + (1 + 60) / 2 × 30 / 3 = 910.
const QString kFirstRow = QStringLiteral("4,completed,5.7,0.167,10.98,0.165;0.185;0.150,,605.0,"
                                         "0.202,910.0");
// 1 % on 1.7 and 5 % on 11.7: (1 + 5) / 2 × 10 = 30, 30 / 1000, 30 + (1 + 5) / 2 × 10.
const QString kTwoRow = QStringLiteral("2,completed,0.2,0.165,0.48,0.165,,30.0,0.030,60.0");

// The rows of a series named `name`: "date,severity" lines become "name,date,severity".
QByteArray seriesRows(const QByteArray& name, const QByteArray& rows, char separator = ',')
{
    QByteArray out;
    // Empty pieces, such as the one after the last newline, are skipped. Commas inside each row
    // are replaced as well, so the separator applies to every field: name A, row "1.7,1" and a tab
    // give "A\t1.7\t1".
    for (const QByteArray& row : rows.split('\n'))
        if (!row.isEmpty())
            out += name + separator + QByteArray(row).replace(',', separator) + '\n';
    return out;
}

QByteArray readSourceFile(const QString& relativePath)
{
    // A file that cannot be opened reads as empty, so comparisons against it fail rather than
    // crash.
    QFile file(QStringLiteral(BROVIN_SOURCE_DIR "/") + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double number(const QString& text)
{
    // from_chars ignores the locale and must consume the whole text. Any error or leftover
    // character, as in "1.5x", gives NaN, and NaN never compares equal, so a bad field fails the
    // == checks below.
    const std::string s = text.toStdString();
    double value = std::nan("");
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : std::nan("");
}

QByteArray encoded(const char* encoding, const QString& text)
{
    // The encoder adds no byte order mark by default, so callers put FF FE in front themselves.
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// The fields of an output row (no field of these rows holds a comma).
QStringList fieldsOf(const QString& row)
{
    return row.split(u',');
}

// Gauss-Legendre quadrature in long double: n nodes on each of `panels` equal parts.
template <typename F> long double integrate(long double from, long double to, F f, int panels = 64)
{
    constexpr int n = 16;
    // Each template instantiation has its own static, so the nodes are computed on the first call
    // for each F and reused after that.
    static const auto rule = [] {
        // The nodes by Newton's method on the Legendre polynomial, and their weights.
        std::array<std::pair<long double, long double>, n> nodes{};
        const long double pi = 3.141592653589793238462643383279502884L;
        for (int i = 0; i < n; ++i) {
            // Starting guess for the i-th root, followed by Newton steps until a step no longer
            // moves x, or at most 100 steps.
            long double x = std::cos(pi * (i + 0.75L) / (n + 0.5L));
            long double derivative = 0;
            for (int step = 0; step < 100; ++step) {
                long double p0 = 1;
                long double p1 = x;
                // The three-term recurrence leaves P_n(x) in p1 and P_{n-1}(x) in p0.
                for (int k = 2; k <= n; ++k) {
                    const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                // P_n'(x) = n (x P_n − P_{n−1}) / (x² − 1). The weight below uses this value at
                // the converged root.
                derivative = n * (x * p1 - p0) / (x * x - 1);
                const long double next = x - p1 / derivative;
                if (next == x)
                    break;
                x = next;
            }
            nodes[static_cast<std::size_t>(i)] = {x, 2 / ((1 - x * x) * derivative * derivative)};
        }
        return nodes;
    }();
    // Each panel maps [−1, 1] onto its own width around its middle, hence the factor width / 2 on
    // the sum.
    const long double width = (to - from) / panels;
    long double sum = 0;
    for (int p = 0; p < panels; ++p) {
        const long double middle = from + (p + 0.5L) * width;
        for (const auto& [x, w] : rule)
            sum += w * f(middle + x * width / 2);
    }
    return sum * width / 2;
}

long double relativeError(double value, long double reference)
{
    // Relative to the reference, so the reference must not be zero.
    return std::fabs((static_cast<long double>(value) - reference) / reference);
}

} // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exampleFile();
    void messyInputs_data();
    void messyInputs();
    void statuses_data();
    void statuses();
    void quotingOfOutput();
    void malformedLineInTheMiddle();
    void unusableInput_data();
    void unusableInput();
    void preciseRoundTrips_data();
    void preciseRoundTrips();
    void comparableAreas();
    void nearlyEqualSeverities_data();
    void nearlyEqualSeverities();
    void interleavedSeriesAsIfSorted_data();
    void interleavedSeriesAsIfSorted();
    void heldResultsBeyondMemory();
    void yearOfDatesWithoutOne_data();
    void yearOfDatesWithoutOne();
    void seriesDoNotContinueIntoTheNextFile();
};

// Runs the example files and compares the results with the expected files byte for byte. The
// errors file names the input by its relative path, which is replaced here by the absolute path
// given to the run.
void TestBatchRun::exampleFile()
{
    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    const std::string example = BROVIN_SOURCE_DIR "/batch/examples/fields.csv";
    options.files.push_back(example);
    const auto run = fixture.run(options);
    QCOMPARE(run.out,
             QString::fromUtf8(readSourceFile(QStringLiteral("batch/examples/fields-output.csv"))));
    QCOMPARE(
        run.err,
        QString::fromUtf8(readSourceFile(QStringLiteral("batch/examples/fields-errors.txt")))
            .replace(QStringLiteral("batch/examples/fields.csv"), QString::fromStdString(example)));
    QCOMPARE(run.status, kSomethingInvalid);

    // This run leaves every option at its default, year included.
    Options fieldBook;
    fieldBook.files.push_back(BROVIN_SOURCE_DIR "/batch/examples/field-book.csv");
    const auto sorted = fixture.run(fieldBook);
    QCOMPARE(sorted.out, QString::fromUtf8(readSourceFile(
                             QStringLiteral("batch/examples/field-book-output.csv"))));
    QCOMPARE(sorted.err, QString());
    QCOMPARE(sorted.status, kAllCompleted);

    // The README shows the same inputs and outputs.
    const QByteArray readme = readSourceFile(QStringLiteral("README.md"));
    // The whole text of each example file must appear somewhere in README.md.
    for (const char* file : {"fields.csv", "fields-output.csv", "fields-errors.txt",
                             "field-book.csv", "field-book-output.csv"})
        QVERIFY2(readme.contains(readSourceFile(QStringLiteral("batch/examples/") + file)), file);
}

// In err, FILE stands for the input's path and is replaced in messyInputs. rows exclude the
// header.
void TestBatchRun::messyInputs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("err"); // "FILE" stands for the input's path
    QTest::addColumn<int>("status");

    const QByteArray header = "series,date,severity\n";
    // "Участок;Дата;Пораженность\nПоле 1;1.7;1\nПоле 1;11.7;5\n" in windows-1251, written out
    // here: Qt for Windows has no converter for it.
    const QByteArray fieldBook = "\xD3\xF7\xE0\xF1\xF2\xEE\xEA;\xC4\xE0\xF2\xE0;"
                                 "\xCF\xEE\xF0\xE0\xE6\xE5\xED\xED\xEE\xF1\xF2\xFC\n"
                                 "\xCF\xEE\xEB\xE5 1;1.7;1\n\xCF\xEE\xEB\xE5 1;11.7;5\n";
    // FF FE marks little-endian UTF-16. The lines also end in CR LF and use tabs, so this one
    // input exercises encoding, separator and line ends together.
    const QByteArray utf16 =
        QByteArray("\xFF\xFE", 2) +
        encoded("UTF-16LE",
                QStringLiteral("Серия\tДата\tПоражение\r\nA\t1.7\t1\r\nA\t11.7\t5\r\n"));
    // clang-format off
    QTest::newRow("quoted decimal comma in a , file")
        << QStringList{} << header + "A,1.7,1\nA,11.7,\"12,5\"\n"
        << QStringList{"A,2,invalid-input,,,,,\"line 3, column 3: severity \"\"12,5\"\": a decimal comma, but in a file separated by commas the decimal mark is the point: write 12.5, or read the file with --decimal-comma\",,,"}
        << "FILE:3:3: severity \"12,5\": a decimal comma, but in a file separated by commas the decimal mark is the point: write 12.5, or read the file with --decimal-comma (series \"A\")\n"
        << kSomethingInvalid;
    // With --decimal-comma, the quoted "1,0" reads as 1, giving the same row as the plain 1 and 5.
    QTest::newRow("quoted decimal comma with --decimal-comma")
        << QStringList{"--decimal-comma"} << header + "A,1.7,\"1,0\"\nA,11.7,5\n"
        << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    // With ';' between fields, decimal commas are read without any option.
    QTest::newRow("; with decimal commas")
        << QStringList{} << QByteArray("series;date;severity\nA;1.7;1,0\nA;11.7;5,00\n")
        << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    QTest::newRow("tab between fields") << QStringList{} << seriesRows("A", kFirstExample, '\t').prepend("series\tdate\tseverity\n")
                                        << QStringList{"A," + kFirstRow} << "" << kAllCompleted;
    QTest::newRow("Windows-1251 named") << QStringList{"--encoding", "windows-1251"} << fieldBook
                                        << QStringList{"Поле 1," + kTwoRow} << "" << kAllCompleted;
    QTest::newRow("Windows-1251 not named")
        << QStringList{} << fieldBook << QStringList{}
        << "brovin-calc: FILE:1: not UTF-8 text: name the file's encoding, for example --encoding windows-1251\n"
        << kUnusable;
    QTest::newRow("UTF-16 with its byte order mark") << QStringList{} << utf16 << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    QTest::newRow("dates year-month-day")
        << QStringList{} << header + "A,2025-07-01,1\nA,2025-07-11,5\n" << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    // The header mixes case, writes the severity column with ё and adds an empty period column.
    // The row must still equal kTwoRow.
    QTest::newRow("Russian column names in any case")
        << QStringList{} << QStringLiteral("ПОЛЕ,Дата,Поражённость,период\nA,1.7,1,\nA,11.7,5,\n").toUtf8()
        << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    QTest::newRow("other column names with --columns")
        << QStringList{"--columns", "series=Plot,severity=Blight (%)"} << QByteArray("Plot,Date,Blight (%)\nA,1.7,1\nA,11.7,5\n")
        << QStringList{"A," + kTwoRow} << "" << kAllCompleted;
    // The window's severity prompt turns 0 into 0.01; the trapezoids take the 0 as given:
    // (0 + 5) / 2 × 10 = 25, 25 / 1000, 25 + (0 + 5) / 2 × 10 = 50.
    QTest::newRow("a first 0 %")
        << QStringList{} << header + "A,1.7,0\nA,11.7,5\n"
        << QStringList{"A,2,completed,0.1,0.627,0.16,0.627,,25.0,0.025,50.0"} << "" << kAllCompleted;
    // The same numbers with 0.01 typed; the trapezoids now take 0.01:
    // (0.01 + 5) / 2 × 10 = 25.05, which is 25.049999999999998934 as a double, and the stairs
    // twice that.
    QTest::newRow("a first 0 % computes as 0.01")
        << QStringList{} << header + "A,1.7,0.01\nA,11.7,5\n"
        << QStringList{"A,2,completed,0.1,0.627,0.16,0.627,,25.0,0.025,50.1"} << "" << kAllCompleted;
    // B and A alternate by date, and B comes first in the output because it was seen first. B's
    // three assessments give two rates, 0.165 and 0.185.
    QTest::newRow("a field book sorted by date")
        << QStringList{} << header + "B,1.7,1\nA,1.7,1\nB,11.7,5\nA,11.7,5\nB,21.7,25\n"
        << QStringList{"B,3,completed,1.5,0.175,2.94,0.165;0.185,,180.0,0.090,310.0", "A," + kTwoRow} << "" << kAllCompleted;
    QTest::newRow("dates out of order in an interleaved series")
        << QStringList{} << header + "A,11.7,1\nB,1.7,1\nB,11.7,5\nA,1.7,5\n"
        << QStringList{"A,2,date-error,,,,,Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты должны различаться!,,,", "B," + kTwoRow}
        << "FILE:5: the dates on lines 2 and 5 (11.7, then 1.7) do not increase (series \"A\")\n" << kNotAllCompleted;
    // Falling severities leave area, rates and loss empty, but the areas are still given: (25 + 5)
    // / 2 × 10 = 150, 150 / 1000 = 0.150, and 150 + 150 = 300.
    QTest::newRow("severities that fall")
        << QStringList{} << header + "A,1.7,25\nA,11.7,5\n"
        << QStringList{"A,2,order-error,,,,,Ошибка ввода данных (учеты № 1 и  2).,150.0,0.150,300.0"}
        << "FILE:3: the severities on lines 2 and 3 (25, then 5) do not rise (series \"A\")\n" << kNotAllCompleted;
    // The areas take the values as written: (99.95 + 100) / 2 × 8 days = 799.8, raudpc 799.8 / 800
    // shown as 1.000, and audps twice that. The order check uses the counted 99.95 and 99.8
    // instead.
    QTest::newRow("99.95 then 100, counted as 99.8")
        << QStringList{} << header + "A,1.7,99.95\nA,9.7,100\n"
        << QStringList{"A,2,order-error,,,,,Ошибка ввода данных (учеты № 1 и  2).,799.8,1.000,1599.6"}
        << "FILE:3: the severities on lines 2 and 3 (99.95, then 100, counted as 99.95 and 99.8) do not rise below 100 (series \"A\")\n"
        << kNotAllCompleted;
    QTest::newRow("a one-row series")
        << QStringList{} << header + "A,1.7,1\n"
        << QStringList{"A,1,too-few-assessments,,,,,a single assessment: the calculation needs two or more,,,"} << "" << kNotAllCompleted;
    QTest::newRow("a one-row series of unreadable text")
        << QStringList{} << header + "A,soon,some\n"
        << QStringList{"A,1,invalid-input,,,,,\"line 2, column 2: date \"\"soon\"\": not a date: write 12.6, 12.6.2024 or 2024-06-12\",,,"}
        << "FILE:2:2: date \"soon\": not a date: write 12.6, 12.6.2024 or 2024-06-12 (series \"A\")\n" << kSomethingInvalid;
    QTest::newRow("trailing junk in a cell")
        << QStringList{} << header + "A,1.7,1\nA,11.7,5 (visual)\n"
        << QStringList{"A,2,invalid-input,,,,,\"line 3, column 3: severity \"\"5 (visual)\"\": text after the number\",,,"}
        << "FILE:3:3: severity \"5 (visual)\": text after the number (series \"A\")\n" << kSomethingInvalid;
    // A blank severity makes the series incomplete rather than invalid and writes nothing to
    // standard error. The count includes the row with the blank.
    QTest::newRow("a missing severity")
        << QStringList{} << header + "A,1.7,1\nA,11.7,\nA,21.7,25\n"
        << QStringList{"A,3,incomplete,,,,,line 3: no severity,,,"} << "" << kNotAllCompleted;
    // The rate before the gap is still reported: 0.165, from 1 % to 5 %.
    QTest::newRow("a missing date after a good pair")
        << QStringList{} << header + "A,1.7,1\nA,11.7,5\nA,,25\n"
        << QStringList{"A,3,incomplete,,,,0.165,line 4: no date,,,"} << "" << kNotAllCompleted;
    // Standard error gets one line for each bad date, while the row cites only the first.
    QTest::newRow("a two-digit year")
        << QStringList{} << header + "A,1.7.25,1\nA,11.7.25,5\n"
        << QStringList{"A,2,invalid-input,,,,,\"line 2, column 2: date \"\"1.7.25\"\": a two-digit year: write the year in full (12.6.2024), or 2024-06-12\",,,"}
        << "FILE:2:2: date \"1.7.25\": a two-digit year: write the year in full (12.6.2024), or 2024-06-12 (series \"A\")\n"
           "FILE:3:2: date \"11.7.25\": a two-digit year: write the year in full (12.6.2024), or 2024-06-12 (series \"A\")\n"
        << kSomethingInvalid;
    QTest::newRow("an unknown header")
        << QStringList{} << QByteArray("plot,day,blight\nA,1.7,1\n") << QStringList{}
        << "brovin-calc: FILE:1: the header has no columns \"series\", \"date\", \"severity\"; it has \"plot\", \"day\", \"blight\". Column names (any case): series, серия, участок, поле; date, дата; severity, пораженность, поражение; period, период (optional); name others with --columns, e.g. --columns severity=NAME\n"
        << kUnusable;
    // clang-format on
}

// The header check is skipped for kUnusable, where nothing at all is written to standard output.
void TestBatchRun::messyInputs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QFETCH(QString, err);
    QFETCH(int, status);

    BatchFixture fixture;
    const auto run = fixture.runArguments(arguments, text);
    QCOMPARE(run.err, QString(err).replace(QStringLiteral("FILE"),
                                           fixture.path(QStringLiteral("input.csv"))));
    QCOMPARE(BatchFixture::rows(run), rows);
    QCOMPARE(run.status, status);
    if (status != kUnusable)
        QVERIFY(run.out.startsWith(QString::fromUtf8(kHeader)));
}

void TestBatchRun::statuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("status");

    const QByteArray header = "series,date,severity\n";
    // clang-format off
    QTest::newRow("completed") << header + seriesRows("A", kFirstExample) << QStringList{"A," + kFirstRow} << kAllCompleted;
    QTest::newRow("incomplete: a severity never entered")
        << header + seriesRows("A", "1.7,1\n11.7,5\n21.7,\n31.7,60") << QStringList{"A,4,incomplete,,,,0.165,line 4: no severity,,,"}
        << kNotAllCompleted;
    // Two equal dates: the message numbers them as assessments 3 and 4, and the rates of the two
    // intervals before them remain.
    QTest::newRow("date error with its message")
        << header + seriesRows("A", "1.7,1\n11.7,5\n21.7,25\n21.7,60")
        << QStringList{"A,4,date-error,,,,0.165;0.185,Ошибка ввода Даты учетов(учеты № 3 и  4). Соседние учеты должны различаться!,,,"}
        << kNotAllCompleted;
    // Spaces, a no-break space, percent signs, an explicit year and "60.0" must all read as the
    // plain values and give exactly kFirstRow.
    QTest::newRow("blanks around, a percent sign, the year given")
        << header + seriesRows("A", " 1.7 ,1 %\n11.7.2025,\u00a05\n21.7,25%\n31.7,60.0") << QStringList{"A," + kFirstRow} << kAllCompleted;
    QTest::newRow("columns in any order and case, others ignored")
        << QByteArray("Severity,note, DATE ,SERIES\n1,x,1.7,A\n5,,11.7,A\n") << QStringList{"A," + kTwoRow} << kAllCompleted;
    // The mark comes before the header, the series interleave and lines end in CR LF. Reading the
    // file again for the later series must start past the mark.
    QTest::newRow("byte order mark before series that come back: read again past the mark")
        << "\xEF\xBB\xBF" + header + "B,1.7,1\r\nA,1.7,1\r\nB,11.7,5\r\nA,11.7,5\r\n"
        << QStringList{"B," + kTwoRow, "A," + kTwoRow} << kAllCompleted;
    QTest::newRow("blank lines hold nothing")
        << QByteArray("series,date,severity\n\nA,1.7,1\n\nA,11.7,5\n\n") << QStringList{"A," + kTwoRow} << kAllCompleted;

    const QByteArray withPeriod = "series,date,severity,period\n";
    // Only the loss changes with the period: 9.52 with 60 against 10.98 with the default. The
    // second 60 agrees with the first, and the blank periods are ignored.
    QTest::newRow("period of the first row that has one")
        << withPeriod + "A,1.7,1,\nA,11.7,5,60\nA,21.7,25,60\nA,31.7,60,\n"
        << QStringList{"A,4,completed,5.7,0.167,9.52,0.165;0.185;0.150,,605.0,0.202,910.0"} << kAllCompleted;
    QTest::newRow("empty period: the default")
        << withPeriod + "A,1.7,1, \nA,11.7,5,\nA,21.7,25,\nA,31.7,60,\n" << QStringList{"A," + kFirstRow} << kAllCompleted;
    // 75.5 gives a loss of 7.51. B's 0 leaves the default, so B equals kFirstRow.
    QTest::newRow("period left as the period box leaves it")
        << withPeriod + "A,1.7,1,75.5\nA,11.7,5,\nA,21.7,25,\nA,31.7,60,\nB,1.7,1,0\nB,11.7,5,\nB,21.7,25,\nB,31.7,60,\n"
        << QStringList{"A,4,completed,5.7,0.167,7.51,0.165;0.185;0.150,,605.0,0.202,910.0", "B," + kFirstRow}
        << kAllCompleted;
    // 121 makes only A invalid. B with 120 completes, and its loss of 0.21 differs from kTwoRow's
    // 0.48 because of that period.
    QTest::newRow("period above 120 days is invalid input")
        << withPeriod + "A,1.7,1,121\nA,11.7,5,\nB,1.7,1,120\nB,11.7,5,\n"
        << QStringList{"A,2,invalid-input,,,,,\"line 2, column 4: period \"\"121\"\": longer than 120 days\",,,",
                       "B,2,completed,0.2,0.165,0.21,0.165,,30.0,0.030,60.0"}
        << kSomethingInvalid;
    QTest::newRow("two periods in one series")
        << withPeriod + "A,1.7,1,60\nA,11.7,5,70\n"
        << QStringList{"A,2,invalid-input,,,,,\"line 3, column 4: period \"\"70\"\": the series has the period 60 on line 2; a series has one period\",,,"}
        << kSomethingInvalid;
    QTest::newRow("a line too short for its series name belongs to the series being read")
        << QByteArray("date,severity,series\n1.7,1,A\n11.7\n21.7,25,A\n")
        << QStringList{"A,3,invalid-input,,,,,line 3: 1 field where the header has 3,,,"} << kSomethingInvalid;
    QTest::newRow("no series name")
        << header + ",1.7,1\n" << QStringList{",1,invalid-input,,,,,\"line 2, column 1: no series name\",,,"} << kSomethingInvalid;
    // clang-format on
}

// The error text is checked only when every series completed. The other statuses may or may not
// write to it.
void TestBatchRun::statuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QFETCH(int, status);

    BatchFixture fixture;
    const auto run = fixture.runText(text);
    QCOMPARE(BatchFixture::rows(run), rows);
    QCOMPARE(run.status, status);
    if (status == kAllCompleted)
        QCOMPARE(run.err, QString());
}

// Series names with a comma, doubled quotes or a CR LF must come back quoted exactly as they were
// given.
void TestBatchRun::quotingOfOutput()
{
    BatchFixture fixture;
    const auto run = fixture.runText("series,date,severity\n"
                                     "\"Field 3, \"\"north\"\"\",1.7,1\n"
                                     "\"Field 3, \"\"north\"\"\",11.7,5\n"
                                     "\"two\r\nlines\",1.7,1\n"
                                     "\"two\r\nlines\",11.7,5\n");
    QCOMPARE(run.out, QString::fromUtf8(kHeader) + "\"Field 3, \"\"north\"\"\"," + kTwoRow +
                          "\n\"two\r\nlines\"," + kTwoRow + "\n");
    QCOMPARE(run.status, kAllCompleted);
}

// B's bad line makes B invalid, with its 3 lines counted. A and C on either side still complete.
void TestBatchRun::malformedLineInTheMiddle()
{
    BatchFixture fixture;
    QByteArray text = "series,date,severity\n" + seriesRows("A", kFirstExample);
    text += "B,1.7,1\nB,11.7,12,5\nB,21.7,25\n"; // line 7 has an unquoted decimal comma
    text += seriesRows("C", kFirstExample);
    const auto run = fixture.runText(text);
    QCOMPARE(run.err, fixture.path(QStringLiteral("input.csv")) +
                          QStringLiteral(":7: 4 fields where the header has 3 (series \"B\")\n"));
    QCOMPARE(BatchFixture::rows(run),
             (QStringList{"A," + kFirstRow,
                          "B,3,invalid-input,,,,,line 7: 4 fields where the header has 3,,,",
                          "C," + kFirstRow}));
    QCOMPARE(run.status, kSomethingInvalid);
}

// reason follows "brovin-calc: " and the first file's path, or the folder path when the second
// file is missing.
void TestBatchRun::unusableInput_data()
{
    QTest::addColumn<QByteArray>("first");  // the text of the first file
    QTest::addColumn<bool>("secondExists"); // a second, good file
    QTest::addColumn<QString>("plotFolder");
    QTest::addColumn<QString>("reason"); // after "brovin-calc: <first file>"

    const QByteArray good = "series,date,severity\nA,1.7,1\n";
    const QString names = QStringLiteral(
        ". Column names (any case): series, серия, участок, поле; date, дата; severity, "
        "пораженность, поражение; period, период (optional); name others with --columns, e.g. "
        "--columns severity=NAME");
    // clang-format off
    QTest::newRow("missing column") << QByteArray("series,date,sev\nA,1.7,1\n") << true << QString()
                                    << ":1: the header has no column \"severity\"; it has \"series\", \"date\", \"sev\"" + names;
    QTest::newRow("missing columns") << QByteArray("name,severity\n") << true << QString()
                                     << ":1: the header has no columns \"series\", \"date\"; it has \"name\", \"severity\"" + names;
    QTest::newRow("column twice") << QByteArray("series,date,severity,Дата\n") << true << QString()
                                  << ":1: the header names the column \"date\" twice";
    QTest::newRow("empty file") << QByteArray() << true << QString() << ": no header line (the input is empty)";
    QTest::newRow("only blank lines") << QByteArray("\n\r\n") << true << QString() << ": no header line (the input is empty)";
    QTest::newRow("header with a stray quote")
        << QByteArray("series,da\"te,severity\n") << true << QString()
        << ":1: the header line cannot be read: a quote inside a field that is not quoted";
    QTest::newRow("text that is not UTF-8 at the end")
        << good + "A,11.7,\xff\n" << true << QString()
        << ":3: not UTF-8 text: name the file's encoding, for example --encoding windows-1251";
    // The first file is good, yet run.out must stay empty: the missing second file stops the whole
    // run.
    QTest::newRow("missing second file: nothing is written")
        << good << false << QString() << "second.csv: No such file or directory";
    // The plot folder would sit under input.csv, which is a file, so it cannot be made. The
    // expected error is "brovin-calc: <folder>/input.csv/plots: the plot folder cannot be made".
    QTest::newRow("plot folder cannot be made") << good << true << "input.csv/plots"
                                                << "/plots: the plot folder cannot be made";
    // clang-format on
}

void TestBatchRun::unusableInput()
{
    QFETCH(QByteArray, first);
    QFETCH(bool, secondExists);
    QFETCH(QString, plotFolder);
    QFETCH(QString, reason);

    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    const QString firstPath = fixture.write(QStringLiteral("input.csv"), first);
    options.files.push_back(firstPath.toStdString());
    const QString secondPath = fixture.path(QStringLiteral("second.csv"));
    if (secondExists)
        fixture.write(QStringLiteral("second.csv"), "series,date,severity\nB,1.7,1\n");
    options.files.push_back(secondPath.toStdString());
    if (!plotFolder.isEmpty())
        options.plotDirectory = fixture.path(plotFolder).toStdString();

    const auto run = fixture.run(options);
    QCOMPARE(run.status, kUnusable);
    QCOMPARE(run.out, QString());
    // Traced: with no second file, named is "<folder>/", and the reason adds "second.csv: No such
    // file or directory".
    const QString named = secondExists ? firstPath : fixture.path(QString()) + u'/';
    QCOMPARE(run.err, QStringLiteral("brovin-calc: ") + named + reason + u'\n');
}

void TestBatchRun::preciseRoundTrips_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("meanRate");

    QTest::newRow("four assessments") << kFirstExample << 5.709884 << 10.980546 << 0.166686;
    QTest::newRow("with substitutions") << QByteArray("10.7,20\n20.7,20\n30.7,100\n9.8,100\n")
                                        << 19.860483 << 38.193236 << 0.266866;
}

// In precise mode each field must parse back to exactly the double that calculate() returns for
// the same text. The fixed values at the end catch both drifting together.
void TestBatchRun::preciseRoundTrips()
{
    QFETCH(QByteArray, rows);
    QFETCH(double, area);
    QFETCH(double, loss);
    QFETCH(double, meanRate);

    BatchFixture fixture;
    const auto run = fixture.runText("series,date,severity\n" + seriesRows("A", rows), true);
    QCOMPARE(run.status, kAllCompleted);
    const QStringList fields = fieldsOf(BatchFixture::rows(run).value(0));
    QCOMPARE(fields.size(), 11);
    QCOMPARE(fields[2], QStringLiteral("completed"));

    // The very values of the calculation, digit for digit.
    std::vector<std::string> dates;
    std::vector<std::string> severities;
    for (const QByteArray& row : rows.split('\n')) {
        if (row.isEmpty())
            continue;
        dates.push_back(row.split(',')[0].toStdString());
        severities.push_back(row.split(',')[1].toStdString());
    }
    const Calculation expected = calculate(4, 52, dates, severities, BatchFixture::kYear);
    QVERIFY(number(fields[3]) == expected.area);
    QVERIFY(number(fields[4]) == *expected.meanRate);
    QVERIFY(number(fields[5]) == *expected.loss);
    // Four assessments give three rates, one per interval.
    const QStringList rates = fields[6].split(u';');
    QCOMPARE(rates.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(number(rates[i]) == expected.rates[static_cast<std::size_t>(i)]);

    QVERIFY(std::abs(number(fields[3]) - area) < 5e-7);
    QVERIFY(std::abs(number(fields[5]) - loss) < 5e-7);
    QVERIFY(std::abs(number(fields[4]) - meanRate) < 5e-7);
}

// Each series is checked both as shown, to the shown decimals, and in precise mode within 1e-12
// relative to the hand values.
void TestBatchRun::comparableAreas()
{
    // By hand. S1 on days 0, 7, 14 and 28 at 2, 10, 30 and 50 %: trapezoids
    // 6 × 7 + 20 × 7 + 40 × 14 = 742 %·days over 28 days, 742 / 2800 = 0.265, and the stairs
    // 742 + (2 + 50) / 2 × 28 / 3 = 742 + 728 / 3. S2 on days 0, 10 and 20 at 0, 0 and 100 %,
    // taken as given (the calculation counts them as 0.01, 0.02 and 99.8): 0 + 50 × 10 = 500
    // over 20 days, 0.25, and 500 + (0 + 100) / 2 × 20 / 2 = 1000.
    const QByteArray text = "series,date,severity\n" +
                            seriesRows("S1", "1.6,2\n8.6,10\n15.6,30\n29.6,50") +
                            seriesRows("S2", "1.7,0\n11.7,0\n21.7,100");
    struct Expected
    {
        double audpc;
        double raudpc;
        double audps;
        QStringList shown;
    };
    // 742 + 728 / 3 = 984.67, shown as 984.7 with one decimal.
    const Expected expected[] = {{742.0, 0.265, 742.0 + 728.0 / 3.0, {"742.0", "0.265", "984.7"}},
                                 {500.0, 0.25, 1000.0, {"500.0", "0.250", "1000.0"}}};

    BatchFixture fixture;
    const QStringList shownRows = BatchFixture::rows(fixture.runText(text));
    const QStringList preciseRows = BatchFixture::rows(fixture.runText(text, true));
    QCOMPARE(shownRows.size(), 2);
    QCOMPARE(preciseRows.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const QStringList shown = fieldsOf(shownRows[k]);
        QCOMPARE(shown[2], QStringLiteral("completed"));
        // mid(8) keeps the last three fields: audpc, raudpc and audps.
        QCOMPARE(shown.mid(8), expected[k].shown);
        const QStringList precise = fieldsOf(preciseRows[k]);
        QVERIFY(std::abs(number(precise[8]) - expected[k].audpc) <= 1e-12 * expected[k].audpc);
        QVERIFY(std::abs(number(precise[9]) - expected[k].raudpc) <= 1e-12 * expected[k].raudpc);
        QVERIFY(std::abs(number(precise[10]) - expected[k].audps) <= 1e-12 * expected[k].audps);
    }
}

void TestBatchRun::nearlyEqualSeverities_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");
    QTest::addColumn<int>("days");

    QTest::newRow("10 to 10.000001") << "10"
                                     << "10.000001" << 10;
    QTest::newRow("10 to 10.0000000001") << "10"
                                         << "10.0000000001" << 10;
    QTest::newRow("50 to 50.0000001") << "50"
                                      << "50.0000001" << 7;
    QTest::newRow("0.5 to 0.5000001") << "0.5"
                                      << "0.5000001" << 3;
    QTest::newRow("99.5 to 99.5000001") << "99.5"
                                        << "99.5000001" << 5;
    QTest::newRow("1 to 5, far apart") << "1"
                                       << "5" << 10;
}

// The logit rise has a closed form, ln(x2 / (100 − x2)) − ln(x1 / (100 − x1)). Here it is
// integrated instead, so the reference never subtracts nearly equal logarithms.
void TestBatchRun::nearlyEqualSeverities()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    QFETCH(int, days);

    // The reference, independent of the calculation's closed forms: the logit rise as the
    // integral of 100 / (x (100 - x)) from one severity to the other, and the area as the
    // integral of the logistic curve through both, in long double by Gauss-Legendre.
    const long double x1 = earlier.toDouble();
    const long double x2 = later.toDouble();
    const long double rise = integrate(x1, x2, [](long double x) { return 100 / (x * (100 - x)); });
    const long double rate = rise / days;
    const long double start = std::log(x1 / (100 - x1));
    // The logistic fraction through the first severity and the rate, integrated over the days
    // between the two assessments.
    const long double area =
        integrate(0, days, [&](long double t) { return 1 / (1 + std::exp(-(start + rate * t))); });

    BatchFixture fixture;
    // The dates 1.7 and (1 + days).7 lie exactly days apart: days 10 gives 1.7 and 11.7.
    const QByteArray text = "series,date,severity\nA,1.7," + earlier.toUtf8() + "\nA," +
                            QByteArray::number(1 + days) + ".7," + later.toUtf8() + "\n";
    const QStringList fields = fieldsOf(BatchFixture::rows(fixture.runText(text, true)).value(0));
    QCOMPARE(fields.value(2), QStringLiteral("completed"));
    // At least 14 significant digits right.
    QVERIFY2(relativeError(number(fields[3]), area) < 1e-14, qPrintable(fields[3]));
    QVERIFY2(relativeError(number(fields[4]), rate) < 1e-14, qPrintable(fields[4]));
    QVERIFY2(relativeError(number(fields[5]), 100 * area / 52) < 1e-14, qPrintable(fields[5]));
    QVERIFY2(relativeError(number(fields[6]), rate) < 1e-14, qPrintable(fields[6]));
}

void TestBatchRun::interleavedSeriesAsIfSorted_data()
{
    QTest::addColumn<QString>("encoding"); // of the interleaved file, with a byte order mark

    QTest::newRow("UTF-8: rows read again from the file") << "";
    QTest::newRow("UTF-16: rows read again from a copy") << "UTF-16LE";
}

void TestBatchRun::interleavedSeriesAsIfSorted()
{
    QFETCH(QString, encoding);

    // Series of many rows, some of them broken, mixed at random in file order: the results are
    // those of the same rows sorted by series, first the series seen first.
    std::mt19937 random(7);
    // Six series of 2000 rows each. The dates use 28 days a month and 12 months a year, so they
    // rise strictly from 2000 into 2005. Severity starts at 0.5, grows by 0 to 0.099 per row, and
    // is capped at 99.
    std::vector<QByteArrayList> series(6);
    for (std::size_t s = 0; s < series.size(); ++s) {
        double severity = 0.5;
        for (int day = 0; day < 2000; ++day) {
            severity = std::min(99.0, severity + (random() % 100) / 1000.0);
            QByteArray row =
                "S" + QByteArray::number(int(s)) + "," + QByteArray::number(1 + day % 28) + "." +
                QByteArray::number(1 + day / 28 % 12) + "." + QByteArray::number(2000 + day / 336) +
                "," + QByteArray::number(severity, 'f', 3);
            // Series S3 gets one broken row late on, so its result is invalid in both files.
            if (s == 3 && day == 1500)
                row = "S3,,x"; // an unreadable cell late in a series
            series[s] << row;
        }
    }
    QByteArray sorted = "series,date,severity\n";
    for (const QByteArrayList& rows : series)
        sorted += rows.join('\n') + '\n';
    QByteArray mixed = "series,date,severity\n";
    QStringList firstSeen;
    std::vector<int> next(series.size(), 0);
    // left starts at the total of 12000 rows and falls by run on each pass: run − 1 here plus the
    // loop's own decrement. While any row is left, some series still has rows, so the while loop
    // below always ends.
    for (int left = 12000; left > 0; --left) {
        std::size_t s = random() % series.size();
        while (next[s] == 2000)
            s = (s + 1) % series.size();
        // Long runs of one series, so that some first blocks fill more than a buffer.
        const int run = std::min<int>(2000 - next[s], 1 + int(random() % 400));
        if (next[s] == 0)
            firstSeen << QStringLiteral("S%1").arg(s);
        for (int k = 0; k < run; ++k)
            mixed += series[s][next[s]++] + '\n';
        left -= run - 1;
    }
    // The UTF-16 copy is made from the same text, with FF FE in front.
    if (!encoding.isEmpty())
        mixed = QByteArray("\xFF\xFE", 2) + encoded("UTF-16LE", QString::fromUtf8(mixed));

    BatchFixture fixture;
    // Both runs write input.csv in turn, so the second run replaces the sorted file.
    const auto expected = fixture.runText(sorted);
    const auto actual = fixture.runText(mixed);
    QCOMPARE(BatchFixture::rows(actual).size(), 6);
    QCOMPARE(actual.status, expected.status);
    // The series appear in the order first seen.
    QStringList expectedRows = BatchFixture::rows(expected);
    QStringList actualRows = BatchFixture::rows(actual);
    QStringList order;
    for (const QString& row : actualRows)
        order << row.section(u',', 0, 0);
    QCOMPARE(order, firstSeen);
    // The order was already checked above, so both lists are sorted before the contents are
    // compared.
    std::sort(expectedRows.begin(), expectedRows.end());
    std::sort(actualRows.begin(), actualRows.end());
    // Line numbers in messages differ between the two files; the rest does not.
    for (QString& row : expectedRows)
        row = row.section(u',', 0, 6);
    for (QString& row : actualRows)
        row = row.section(u',', 0, 6);
    QCOMPARE(actualRows, expectedRows);
}

// Forty pieces of a little over 300 000 bytes each. The lengths differ by one byte and the letters
// cycle, so a copy from a wrong offset or of a wrong length shows. All pieces are read back only
// after every append.
void TestBatchRun::heldResultsBeyondMemory()
{
    // Results beyond what is held in memory go to a temporary file and come back in order.
    HeldText held;
    std::vector<std::pair<std::int64_t, std::string>> pieces;
    for (int k = 0; k < 40; ++k) {
        const std::string text(std::size_t(300000 + k), static_cast<char>('a' + k % 26));
        pieces.emplace_back(held.append(text), text);
    }
    std::string back;
    for (const auto& [offset, text] : pieces) {
        back.clear();
        QVERIFY(held.copy(offset, text.size(), back));
        QVERIFY(back == text);
    }
}

void TestBatchRun::yearOfDatesWithoutOne_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("row");

    // 28.2 and 29.2 lie one day apart in 2024. audpc is (1 + 1.1) / 2 = 1.05, shown as 1.1; raudpc
    // is 0.0105, shown as 0.011; audps is 1.05 + 1.05 = 2.1.
    QTest::newRow("leap year: 29.2 is a date")
        << 2024 << "A,2,completed,0.0,0.096,0.02,0.096,,1.1,0.011,2.1";
    QTest::newRow("common year: 29.2 is no date")
        << 2025
        << "A,2,invalid-input,,,,,\"line 3, column 2: date \"\"29.2\"\": not a day of the "
           "calendar\",,,";
}

void TestBatchRun::yearOfDatesWithoutOne()
{
    QFETCH(int, year);
    QFETCH(QString, row);

    BatchFixture fixture;
    Options options;
    options.settings.year = year;
    options.files.push_back(
        fixture.write(QStringLiteral("leap.csv"), "series,date,severity\nA,28.2,1\nA,29.2,1.1\n")
            .toStdString());
    QCOMPARE(BatchFixture::rows(fixture.run(options)), QStringList{row});
}

// The same series name A appears in two files with different column orders. Each file's A is a
// separate one-row series, so the output holds two too-few rows instead of one two-row series.
void TestBatchRun::seriesDoNotContinueIntoTheNextFile()
{
    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    options.files.push_back(
        fixture.write(QStringLiteral("one.csv"), "series,date,severity\nA,1.7,1\n").toStdString());
    options.files.push_back(
        fixture.write(QStringLiteral("two.csv"), "date,series,severity\n11.7,A,5\n").toStdString());
    const auto run = fixture.run(options);
    const QString single =
        QStringLiteral("A,1,too-few-assessments,,,,,a single assessment: the calculation needs two "
                       "or more,,,\n");
    QCOMPARE(run.out, QString::fromUtf8(kHeader) + single + single);
    QCOMPARE(run.status, kNotAllCompleted);
}

// QTEST_GUILESS_MAIN sets up only a core application, since these tests show no windows.
QTEST_GUILESS_MAIN(TestBatchRun)
#include "test_batchrun.moc"
