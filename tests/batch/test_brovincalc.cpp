// The real executable: exit statuses, standard input, help and plots without a display.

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
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BROVIN_CALC), arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QString kExample = QStringLiteral(BROVIN_SOURCE_DIR "/batch/examples/fields.csv");

} // namespace

class TestBrovinCalc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatus_data();
    void exitStatus();
    void plotsWithoutADisplay_data();
    void plotsWithoutADisplay();
};

void TestBrovinCalc::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("err"); // exactly, or where it starts when it ends in "..."

    const QByteArray header = "series,assessments,status,area,mean_rate,loss,rates,message\n";
    QTest::newRow("all read, from standard input")
        << QStringList{"--year", "2025"} << QByteArray("series,date,severity\nA,1.7,1\nA,11.7,5\n")
        << 0 << header + "A,2,completed,0.2,0.165,0.48,0.165,\n"
        << QByteArray();
    QTest::newRow("something invalid: the example file")
        << QStringList{kExample} << QByteArray() << 1 << header + "plot 1 untreated,4,completed"
        << kExample.toUtf8() + ":21: 6 fields where the header has 5 (series \"plot 6\")\n";
    QTest::newRow("missing file: one line, no output")
        << QStringList{kExample, QStringLiteral("no-such-file.csv")} << QByteArray() << 2
        << QByteArray() << QByteArray("brovin-calc: no-such-file.csv: No such file or directory\n");
    QTest::newRow("missing column on standard input")
        << QStringList{} << QByteArray("series,date\nA,1.7\n") << 2 << QByteArray()
        << QByteArray("brovin-calc: stdin:1: the header has no column \"severity\" (it needs "
                      "series, date and severity)\n");
    QTest::newRow("bad option")
        << QStringList{"--period", "200"} << QByteArray() << 2 << QByteArray()
        << QByteArray("brovin-calc: --period 200: the period must be a whole number of days "
                      "from 1 to 120\nTry 'brovin-calc --help' for more information.\n");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0
                          << QByteArray("Usage: brovin-calc [OPTION]... [FILE]...\n")
                          << QByteArray();
}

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
    if (outStart.isEmpty())
        QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(outcome.err, err);
}

void TestBrovinCalc::plotsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("format"); // the option, if any
    QTest::addColumn<QString>("extension");

#ifdef BROVIN_HAVE_SVG
    QTest::newRow("the default: SVG") << QStringList{} << "svg";
#else
    QTest::newRow("the default without Qt Svg: PNG") << QStringList{} << "png";
#endif
    QTest::newRow("PNG") << QStringList{"--plot-format", "png"} << "png";
    QTest::newRow("PDF") << QStringList{"--plot-format=pdf"} << "pdf";
}

void TestBrovinCalc::plotsWithoutADisplay()
{
    QFETCH(QStringList, format);
    QFETCH(QString, extension);

    QTemporaryDir dir;
    const Outcome outcome =
        runCalc(format + QStringList{QStringLiteral("--plot"), dir.path(), kExample});
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.err.count('\n'), 1); // the bad line only: nothing from Qt
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"plot_1_untreated." + extension, "plot_2_late_variety." + extension}));
}

QTEST_GUILESS_MAIN(TestBrovinCalc)
#include "test_brovincalc.moc"
