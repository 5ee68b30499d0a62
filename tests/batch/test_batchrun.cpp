#include "batchfixture.h"
#include "calculation.h"

#include <QFile>
#include <QTest>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

const QByteArray kFirstExample = "1.7,1\n11.7,5\n21.7,25\n31.7,60\n";

// The rows of a series named `name`: "date,severity" lines become "name,date,severity".
QByteArray seriesRows(const QByteArray& name, const QByteArray& rows)
{
    QByteArray out;
    for (const QByteArray& row : rows.split('\n'))
        if (!row.isEmpty())
            out += name + ',' + row + '\n';
    return out;
}

QByteArray readSourceFile(const QString& relativePath)
{
    QFile file(QStringLiteral(BROVIN_SOURCE_DIR "/") + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double number(const QString& text)
{
    const std::string s = text.toStdString();
    double value = std::nan("");
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : std::nan("");
}

} // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exampleFile();
    void statuses_data();
    void statuses();
    void quotingOfOutput();
    void malformedLineInTheMiddle();
    void unusableInput_data();
    void unusableInput();
    void preciseRoundTrips_data();
    void preciseRoundTrips();
    void yearOfDatesWithoutOne_data();
    void yearOfDatesWithoutOne();
    void seriesDoNotContinueIntoTheNextFile();
};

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
    QCOMPARE(run.err,
             QString::fromStdString(example) +
                 QStringLiteral(":21: 6 fields where the header has 5 (series \"plot 6\")\n"));
    QCOMPARE(run.status, kSomethingInvalid);
    // The README shows the same input and output.
    const QByteArray readme = readSourceFile(QStringLiteral("README.md"));
    QVERIFY(readme.contains(readSourceFile(QStringLiteral("batch/examples/fields.csv"))));
    QVERIFY(readme.contains(readSourceFile(QStringLiteral("batch/examples/fields-output.csv"))));
}

void TestBatchRun::statuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("status");

    const QByteArray header = "series,date,severity\n";
    QTest::newRow("completed") << header + seriesRows("A", kFirstExample)
                               << QStringList{"A,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,"}
                               << kAllRead;
    QTest::newRow("completed with one assessment: no mean rate")
        << header + "A,1.7,1\n"
        << QStringList{"A,1,completed,0.0,,0.00,,"} << kAllRead;
    QTest::newRow("incomplete: a severity never entered")
        << header + seriesRows("A", "1.7,1\n11.7,5\n21.7,\n31.7,60")
        << QStringList{"A,4,incomplete,,,,0.165,"} << kAllRead;
    QTest::newRow("date error with its message")
        << header + seriesRows("A", "1.7,1\n11.7,5\n21.7,25\n21.7,60")
        << QStringList{"A,4,date-error,,,,0.165;0.185,Ошибка ввода Даты учетов(учеты № 3 и  4). "
                       "Соседние учеты должны различаться!"}
        << kAllRead;
    QTest::newRow("order error with its message")
        << header + seriesRows("A", "1.7,25\n11.7,5")
        << QStringList{"A,2,order-error,,,,,Ошибка ввода данных (учеты № 1 и  2)."} << kAllRead;
    QTest::newRow("texts read as the program reads what is typed")
        << header + seriesRows("A", " 1.7 ,1 %\n11.7.2025,5\n21.7,2 5\n31.7,60.0abc")
        << QStringList{"A,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,"} << kAllRead;
    QTest::newRow("columns in any order and case, others ignored")
        << QByteArray("Severity,note, DATE ,SERIES\n1,x,1.7,A\n5,,11.7,A\n")
        << QStringList{"A,2,completed,0.2,0.165,0.48,0.165,"} << kAllRead;
    QTest::newRow("blank lines hold nothing")
        << QByteArray("series,date,severity\n\nA,1.7,1\n\nA,11.7,5\n\n")
        << QStringList{"A,2,completed,0.2,0.165,0.48,0.165,"} << kAllRead;

    const QByteArray withPeriod = "series,date,severity,period\n";
    QTest::newRow("period of the first row")
        << withPeriod + "A,1.7,1,60\nA,11.7,5,\nA,21.7,25,200\nA,31.7,60,\n"
        << QStringList{"A,4,completed,5.7,0.167,9.52,0.165;0.185;0.150,"} << kAllRead;
    QTest::newRow("empty period: the default")
        << withPeriod + "A,1.7,1, \nA,11.7,5,\nA,21.7,25,\nA,31.7,60,\n"
        << QStringList{"A,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,"} << kAllRead;
    QTest::newRow("period left as the period box leaves it")
        << withPeriod + "A,1.7,1,75.5\nA,11.7,5,\nA,21.7,25,\nA,31.7,60,\n"
                        "B,1.7,1,0\nB,11.7,5,\nB,21.7,25,\nB,31.7,60,\n"
        << QStringList{"A,4,completed,5.7,0.167,7.51,0.165;0.185;0.150,",
                       "B,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,"}
        << kAllRead;
    QTest::newRow("period above 120 days is invalid input")
        << withPeriod + "A,1.7,1,121\nA,11.7,5,\nB,1.7,1,120\nB,11.7,5,\n"
        << QStringList{"A,2,invalid-input,,,,,line 2: the period 121 is longer than 120 days",
                       "B,2,completed,0.2,0.165,0.21,0.165,"}
        << kSomethingInvalid;
    QTest::newRow("text that is not UTF-8 is invalid input")
        << header + "A,1.7,1\nA,11.7,\xff\n"
        << QStringList{"A,2,invalid-input,,,,,line 3: the line is not UTF-8 text"}
        << kSomethingInvalid;
    QTest::newRow("a line too short for its series name belongs to the series being read")
        << QByteArray("date,severity,series\n1.7,1,A\n11.7\n21.7,25,A\n")
        << QStringList{"A,3,invalid-input,,,,,line 3: 1 field where the header has 3"}
        << kSomethingInvalid;
    QTest::newRow("a series whose rows are not together")
        << header + "A,1.7,1\nB,1.7,1\nA,11.7,5\n"
        << QStringList{"A,1,completed,0.0,,0.00,,", "B,1,completed,0.0,,0.00,,",
                       "A,1,invalid-input,,,,,line 4: the rows of this series are not together: "
                       "it appeared before"}
        << kSomethingInvalid;
}

void TestBatchRun::statuses()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QFETCH(int, status);

    BatchFixture fixture;
    const auto run = fixture.runText(text);
    QCOMPARE(BatchFixture::rows(run), rows);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.isEmpty(), status == kAllRead);
}

void TestBatchRun::quotingOfOutput()
{
    BatchFixture fixture;
    const auto run = fixture.runText("series,date,severity\n"
                                     "\"Field 3, \"\"north\"\"\",1.7,1\n"
                                     "\"Field 3, \"\"north\"\"\",11.7,5\n"
                                     "\"two\r\nlines\",1.7,1\n"
                                     "plain,1.7,1\n");
    QCOMPARE(run.out,
             QStringLiteral("series,assessments,status,area,mean_rate,loss,rates,message\n"
                            "\"Field 3, \"\"north\"\"\",2,completed,0.2,0.165,0.48,0.165,\n"
                            "\"two\r\nlines\",1,completed,0.0,,0.00,,\n"
                            "plain,1,completed,0.0,,0.00,,\n"));
    QCOMPARE(run.status, kAllRead);
}

void TestBatchRun::malformedLineInTheMiddle()
{
    BatchFixture fixture;
    QByteArray text = "series,date,severity\n" + seriesRows("A", kFirstExample);
    text += "B,1.7,1\nB,11.7,12,5\nB,21.7,25\n"; // line 7 has a decimal comma
    text += seriesRows("C", kFirstExample);
    const auto run = fixture.runText(text);
    QCOMPARE(run.err, fixture.path(QStringLiteral("input.csv")) +
                          QStringLiteral(":7: 4 fields where the header has 3 (series \"B\")\n"));
    QCOMPARE(BatchFixture::rows(run),
             (QStringList{"A,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,",
                          "B,3,invalid-input,,,,,line 7: 4 fields where the header has 3",
                          "C,4,completed,5.7,0.167,10.98,0.165;0.185;0.150,"}));
    QCOMPARE(run.status, kSomethingInvalid);
}

void TestBatchRun::unusableInput_data()
{
    QTest::addColumn<QByteArray>("first");  // the text of the first file
    QTest::addColumn<bool>("secondExists"); // a second, good file
    QTest::addColumn<QString>("plotFolder");
    QTest::addColumn<QString>("reason"); // after "brovin-calc: <first file>"

    const QByteArray good = "series,date,severity\nA,1.7,1\n";
    QTest::newRow("missing column") << QByteArray("series,date,sev\nA,1.7,1\n") << true << QString()
                                    << ":1: the header has no column \"severity\" (it needs "
                                       "series, date and severity)";
    QTest::newRow("missing columns") << QByteArray("name,severity\n") << true << QString()
                                     << ":1: the header has no columns \"series\", \"date\" (it "
                                        "needs series, date and severity)";
    QTest::newRow("semicolons between fields")
        << QByteArray("series;date;severity\nA;1.7;1\n") << true << QString()
        << ":1: the header has no commas: fields must be separated by commas, not semicolons";
    QTest::newRow("column twice") << QByteArray("series,date,severity,Date\n") << true << QString()
                                  << ":1: the header names the column \"date\" twice";
    QTest::newRow("empty file") << QByteArray() << true << QString()
                                << ": no header line (the input is empty)";
    QTest::newRow("only blank lines")
        << QByteArray("\n\r\n") << true << QString() << ": no header line (the input is empty)";
    QTest::newRow("header with a stray quote")
        << QByteArray("series,da\"te,severity\n") << true << QString()
        << ":1: the header line cannot be read: a quote inside a field that is not quoted";
    QTest::newRow("missing second file: nothing is written")
        << good << false << QString() << "second.csv: No such file or directory";
    QTest::newRow("plot folder cannot be made") << good << true << "input.csv/plots"
                                                << "/plots: the plot folder cannot be made";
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

void TestBatchRun::preciseRoundTrips()
{
    QFETCH(QByteArray, rows);
    QFETCH(double, area);
    QFETCH(double, loss);
    QFETCH(double, meanRate);

    BatchFixture fixture;
    const auto run = fixture.runText("series,date,severity\n" + seriesRows("A", rows), true);
    QCOMPARE(run.status, kAllRead);
    const QStringList fields = BatchFixture::rows(run).value(0).split(u',');
    QCOMPARE(fields.size(), 8);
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
    const QStringList rates = fields[6].split(u';');
    QCOMPARE(rates.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(number(rates[i]) == expected.rates[static_cast<std::size_t>(i)]);

    QVERIFY(std::abs(number(fields[3]) - area) < 5e-7);
    QVERIFY(std::abs(number(fields[5]) - loss) < 5e-7);
    QVERIFY(std::abs(number(fields[4]) - meanRate) < 5e-7);
}

void TestBatchRun::yearOfDatesWithoutOne_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("row");

    QTest::newRow("leap year: 29.2 is a date") << 2024 << "A,2,completed,0.0,0.096,0.02,0.096,";
    QTest::newRow("common year: 29.2 is no date") << 2025 << "A,2,incomplete,,,,,";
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
    QCOMPARE(run.out, QStringLiteral("series,assessments,status,area,mean_rate,loss,rates,message\n"
                                     "A,1,completed,0.0,,0.00,,\n"
                                     "A,1,completed,0.0,,0.00,,\n"));
    QCOMPARE(run.status, kAllRead);
}

QTEST_GUILESS_MAIN(TestBatchRun)
#include "test_batchrun.moc"
