// The real executable: exit statuses, standard input, help, version and plots without a
// display.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome runCalc(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    // The plots must not need a display or a platform chosen by the caller.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these variables, rather than setting them, leaves the child to pick its platform on
    // its own, so a headless test machine and a desktop session give the same result.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BROVIN_CALC), arguments);
    if (!process.waitForStarted())
        return {};
    // Standard input is closed even when the input is empty. A program that reads standard input
    // then sees end of file at once instead of waiting until the 60-second limit.
    process.write(input);
    process.closeWriteChannel();
    // A crash is treated like a timeout: both return the default Outcome, whose status of -1
    // matches no expected row.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are read only after the process has finished, so each one holds everything the
    // program wrote.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Both paths are fixed at build time from BROVIN_SOURCE_DIR, so the test reads the example files
// in the source tree wherever it runs.
const QString kExample = QStringLiteral(BROVIN_SOURCE_DIR "/batch/examples/fields.csv");
const QString kFieldBook = QStringLiteral(BROVIN_SOURCE_DIR "/batch/examples/field-book.csv");

} // namespace

class TestBrovinCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatus_data();
    void exitStatus();
    void interleavedStandardInput();
    void plotsWithoutADisplay_data();
    void plotsWithoutADisplay();
    void namesInAnyScript();
};

// These rows pin the exit codes: 0 when every series completed, 3 when some did not, 1 for invalid
// data, and 2 for a missing file, a bad header or a bad option.
void TestBrovinCalc::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("err"); // exactly, or where it starts when it ends in "..."

    const QByteArray header =
        "series,assessments,status,area,mean_rate,loss,rates,message,audpc,raudpc,audps\n";
    // clang-format off
    QTest::newRow("all completed, from standard input")
        << QStringList{"--year", "2025"} << QByteArray("series,date,severity\nA,1.7,1\nA,11.7,5\n") << 0
        << header + "A,2,completed,0.2,0.165,0.48,0.165,,30.0,0.030,60.0\n" << QByteArray();
    QTest::newRow("some series not completed")
        << QStringList{"--year", "2025"} << QByteArray("series,date,severity\nA,1.7,1\nA,11.7,\n") << 3
        << header + "A,2,incomplete,,,,,line 3: no severity,,,\n" << QByteArray();
    // An err of "..." alone becomes an empty prefix after chopping, so any standard error is
    // accepted here.
    QTest::newRow("something invalid: the example file")
        << QStringList{kExample} << QByteArray() << 1 << header + "plot 1 untreated,4,completed"
        << QByteArray("...");
    // The first file is valid, yet standard output stays empty: a missing file produces no report
    // at all.
    QTest::newRow("missing file: one line, no output")
        << QStringList{kExample, QStringLiteral("no-such-file.csv")} << QByteArray() << 2
        << QByteArray() << QByteArray("brovin-calc: no-such-file.csv: No such file or directory\n");
    // Standard input is named "stdin" in messages, and the quoted list of the header's columns is
    // only matched as a prefix.
    QTest::newRow("missing column on standard input")
        << QStringList{} << QByteArray("series,date\nA,1.7\n") << 2 << QByteArray()
        << QByteArray("brovin-calc: stdin:1: the header has no column \"severity\"; it has \"series\", \"date\"...");
    QTest::newRow("bad option")
        << QStringList{"--period", "200"} << QByteArray() << 2 << QByteArray()
        << QByteArray("brovin-calc: --period 200: the period must be a whole number of days from 1 to 120\n"
                      "Try 'brovin-calc --help' for more information.\n");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0
                          << QByteArray("Usage: brovin-calc [OPTION]... [FILE]...\n") << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << QByteArray() << 0
                             << QByteArray("brovin-calc (Brovin) 4.0.34\n") << QByteArray();
    // clang-format on
}

// exitStatus runs each row and checks the status, a prefix of standard output, and standard error
// either exactly or by prefix.
void TestBrovinCalc::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, outStart);
    QFETCH(QByteArray, err);

    const Outcome outcome = runCalc(arguments, input);
    QCOMPARE(outcome.status, status);
    QVERIFY2(outcome.out.startsWith(outStart), outcome.out.constData());
    // Every output starts with an empty prefix, so an empty outStart instead demands that standard
    // output is empty.
    if (outStart.isEmpty())
        QCOMPARE(outcome.out, QByteArray());
    if (err.endsWith("..."))
        QVERIFY2(outcome.err.startsWith(err.chopped(3)), outcome.err.constData());
    else
        QCOMPARE(outcome.err, err);
}

void TestBrovinCalc::interleavedStandardInput()
{
    // Standard input is read once: rows that come back are read again from a copy.
    QByteArray input = "series,date,severity\n";
    // This builds 60 rows with the three plots mixed on each day. Severity is the day times the
    // plot's digit, so P3 on day 4 has severity 12.
    for (int day = 1; day <= 20; ++day)
        for (const char* plot : {"P1", "P2", "P3"})
            input += QByteArray(plot) + "," + QByteArray::number(day) + ".7," +
                     QByteArray::number(day * (plot[1] - '0')) + "\n";
    QByteArray sorted = "series,date,severity\n";
    for (const char* plot : {"P1", "P2", "P3"})
        for (int day = 1; day <= 20; ++day)
            sorted += QByteArray(plot) + "," + QByteArray::number(day) + ".7," +
                      QByteArray::number(day * (plot[1] - '0')) + "\n";
    // Both runs must give the same report, whether a series' rows are interleaved with other
    // series or kept together.
    const Outcome mixed = runCalc({QStringLiteral("--year=2025")}, input);
    const Outcome together = runCalc({QStringLiteral("--year=2025")}, sorted);
    QCOMPARE(mixed.status, 0);
    QCOMPARE(mixed.err, QByteArray());
    QCOMPARE(mixed.out, together.out);
    // The four lines are the header plus one line for each of P1, P2 and P3.
    QCOMPARE(mixed.out.count('\n'), 4);
}

void TestBrovinCalc::plotsWithoutADisplay_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QByteArray>("signature"); // the first bytes of such a file

    // The formats of this build, as --help names them, the first the default.
    const QString help = QString::fromUtf8(runCalc({QStringLiteral("--help")}).out);
    // The text between "plot file format: " and the next ';' in --help lists the formats this
    // build offers.
    const QString formats =
        help.section(QStringLiteral("plot file format: "), 1).section(u';', 0, 0);
    // Any other list makes the data function fail before any row runs.
    QVERIFY(formats == QStringLiteral("svg, png or pdf") ||
            formats == QStringLiteral("png or pdf"));
    const QByteArray svg = "<?xml";
    const QByteArray png = "\x89PNG";
    // An empty format means no --plot-format option is passed, which tests the default format.
    if (formats.startsWith(QStringLiteral("svg"))) {
        QTest::newRow("default: svg") << QString() << "svg" << svg;
        QTest::newRow("svg") << "svg"
                             << "svg" << svg;
    } else {
        QTest::newRow("default: png") << QString() << "png" << png;
    }
    QTest::newRow("png") << "png"
                         << "png" << png;
    QTest::newRow("pdf") << "pdf"
                         << "pdf" << QByteArray("%PDF-");
}

// plotsWithoutADisplay writes plots for the example into a temporary folder. The run exits with 1
// because the example holds invalid data, and plots are still written for the series named below.
void TestBrovinCalc::plotsWithoutADisplay()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(QByteArray, signature);

    QTemporaryDir dir;
    QStringList arguments{QStringLiteral("--plot"), dir.path(), kExample};
    if (!format.isEmpty())
        arguments << QStringLiteral("--plot-format") << format;
    const Outcome outcome = runCalc(arguments);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.err.count('\n'), 3); // the example's own reports: nothing from Qt
    QStringList expected;
    for (const char* plot : {"plot_1_untreated", "plot_2_late_variety", "plot_7"})
        expected << QString::fromLatin1(plot) + u'.' + extension;
    // The list is sorted by name and compared whole, so any extra or missing file fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
    QFile first(QDir(dir.path()).filePath(expected.front()));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // Only the first plot's leading bytes are checked against the format's signature.
    QVERIFY(first.read(signature.size()) == signature);
}

void TestBrovinCalc::namesInAnyScript()
{
    // File, folder and column names in Cyrillic, Polish and signs together: no one code page
    // of Windows holds them all, so they must reach the program whole.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("поля łąka ✓"));
    QVERIFY(QDir().mkpath(folder));
    const QString input = folder + QStringLiteral("/учёт №3 — łąka ✓.csv");
    QVERIFY(QFile::copy(kFieldBook, input));
    const QString plots = folder + QStringLiteral("/графики ✓");

    // This baseline run uses the field book under its plain path with no options. The run with
    // renamed paths must then give byte-for-byte the same report.
    const Outcome expected = runCalc({kFieldBook});
    QCOMPARE(expected.status, 0);
    const Outcome outcome =
        runCalc({QStringLiteral("--plot"), plots, QStringLiteral("--plot-format"),
                 QStringLiteral("png"), QStringLiteral("--columns"),
                 QStringLiteral("series=Участок,severity=Пораженность"), input});
    QCOMPARE(outcome.err, QByteArray());
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, expected.out);
    // The plot file names come from the series values, which are also in Cyrillic.
    QCOMPARE(QDir(plots).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("контроль.png"), QStringLiteral("фунгицид.png")}));

    const QString missing = folder + QStringLiteral("/нет ✓.csv");
    // The error message must repeat the path exactly as UTF-8 bytes.
    QCOMPARE(runCalc({missing}).err,
             "brovin-calc: " + missing.toUtf8() + ": No such file or directory\n");
}

// The test process itself creates no GUI application; only the child program draws plots.
QTEST_GUILESS_MAIN(TestBrovinCalc)
#include "test_brovincalc.moc"
