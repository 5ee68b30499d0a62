/*
 * Checks readOptions, which turns command-line arguments into Options or a problem text, and
 * helpText, the usage text; both are given the list of plot formats the build offers. summary()
 * runs readOptions and flattens every setting read into one line of fixed fields, so each data row
 * compares one string, and a refusal shows as "error: " with the problem. kThisYear is passed as
 * the current year and the rows expect it as the default year. The format list decides which
 * formats are accepted and which is the default.
 */
#include "options.h"

#include <QTest>

#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

constexpr int kThisYear = 2031;
// The default each test expects, svg here and png without SVG, is the first entry of the list
// given.
const std::vector<PlotFormat> kAllFormats{PlotFormat::Svg, PlotFormat::Png, PlotFormat::Pdf};
const std::vector<PlotFormat> kWithoutSvg{PlotFormat::Png, PlotFormat::Pdf};

// The options read, in one line, or "error: ...":
// "period year precise plot files [help] [version] | delimiter comma encoding columns |
// format language scale".
QString summary(const QStringList& arguments, const std::vector<PlotFormat>& formats = kAllFormats)
{
    // The strings are built and kept in texts first, because the views only point into them: texts
    // must stay alive and unchanged while readOptions runs.
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const OptionsReading reading = readOptions(views, kThisYear, formats);
    if (!reading.problem.empty())
        return QStringLiteral("error: ") + QString::fromStdString(reading.problem);
    const Options& o = reading.options;
    QStringList files;
    for (const std::string& f : o.files)
        files << QString::fromStdString(f);
    QStringList columns;
    // Only columns given a name appear, as column=name in Column order; the "every option" row
    // shows series before date.
    for (std::size_t k = 0; k < kColumnCount; ++k)
        if (const auto& name = o.reading.columns.given[k])
            columns << QString::fromStdString(std::string(columnName(static_cast<Column>(k)))) +
                           u'=' + QString::fromStdString(*name);
    // An unset separator shows as "found" and a tab as "tab", so the line stays printable on one
    // row.
    const QString delimiter = !o.reading.delimiter           ? QStringLiteral("found")
                              : *o.reading.delimiter == '\t' ? QStringLiteral("tab")
                                                             : QString(QChar(*o.reading.delimiter));
    // Each .arg fills the lowest-numbered marker left, so the calls must keep the order of %1 to
    // %14; Qt reads %10 to %14 as two-digit markers.
    return QStringLiteral("%1 %2 %3 %4 [%5]%6%7 | %8 %9 %10 %11 | %12 %13 %14")
        .arg(o.settings.defaultPeriod)
        .arg(o.settings.year)
        .arg(o.settings.precise ? "precise" : "patterns")
        .arg(o.plotDirectory ? QString::fromStdString(*o.plotDirectory) : QStringLiteral("-"))
        .arg(files.join(u' '))
        .arg(o.help ? " help" : "")
        .arg(o.version ? " version" : "")
        .arg(delimiter)
        .arg(o.reading.decimalComma ? "comma" : "point")
        .arg(o.reading.encoding.empty() ? QStringLiteral("-")
                                        : QString::fromStdString(o.reading.encoding))
        .arg(columns.isEmpty() ? QStringLiteral("-") : columns.join(u','))
        .arg(QString::fromUtf8(formatName(o.plot.format).data()))
        .arg(o.plot.language == PlotLanguage::Russian ? "ru" : "en")
        .arg(o.plot.scale == PlotScale::Full ? "fixed" : "auto");
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readOptions_data();
    void readOptions();
    void withoutSvg();
    void helpHasARussianLinePerOption();
    void helpNamesThePlotFormats();
};

void TestOptions::readOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("read");

    // The reading and plot fields when nothing is given: separator found, point, no encoding, no
    // column names, svg, ru, fixed scale.
    const QString defaults = QStringLiteral(" | found point - - | svg ru fixed");
    // clang-format off
    QTest::newRow("defaults") << QStringList{} << "52 2031 patterns - []" + defaults;
    // Options are given both as --name value and as --name=value.
    QTest::newRow("every option")
        << QStringList{"--period", "60", "--year=2024", "--precise", "--plot", "out", "--delimiter", ";", "--decimal-comma",
                       "--encoding", "windows-1251", "--columns", "series=Делянка,date=day", "--plot-format=pdf",
                       "--plot-language", "en", "--plot-scale", "auto", "a.csv", "b.csv"}
        << "60 2024 precise out [a.csv b.csv] | ; comma windows-1251 series=Делянка,date=day | pdf en auto";
    // A lone "-" is a file name and "--" ends the options, so the later "--precise" is taken as a
    // file and patterns mode stays.
    QTest::newRow("- is standard input, -- ends the options")
        << QStringList{"-", "--", "--precise"} << "52 2031 patterns - [- --precise]" + defaults;
    QTest::newRow("help") << QStringList{"-h"} << "52 2031 patterns - [] help" + defaults;
    QTest::newRow("version") << QStringList{"--version"} << "52 2031 patterns - [] version" + defaults;
    QTest::newRow("period of 120 days") << QStringList{"--period=120"} << "120 2031 patterns - []" + defaults;
    QTest::newRow("tab by name") << QStringList{"--delimiter", "tab"} << "52 2031 patterns - [] | tab point - - | svg ru fixed";
    // A literal tab is accepted as well as the word tab.
    QTest::newRow("tab itself") << QStringList{"--delimiter=\t"} << "52 2031 patterns - [] | tab point - - | svg ru fixed";
    QTest::newRow("period above 120 days")
        << QStringList{"--period", "121"} << "error: --period 121: the period must be a whole number of days from 1 to 120";
    QTest::newRow("period that is no whole number")
        << QStringList{"--period", "52.5"} << "error: --period 52.5: the period must be a whole number of days from 1 to 120";
    QTest::newRow("year out of range") << QStringList{"--year", "0"} << "error: --year 0: the year must be from 1 to 9999";
    // The value is missing even though a file name came before.
    QTest::newRow("option without its value") << QStringList{"a.csv", "--year"} << "error: the option --year needs a value";
    // --periods=3 is refused, not read as --period.
    QTest::newRow("unknown option") << QStringList{"--periods=3"} << "error: unknown option --periods=3";
    QTest::newRow("empty plot folder") << QStringList{"--plot="} << "error: --plot needs the name of a folder";
    QTest::newRow("other separator")
        << QStringList{"--delimiter", "|"} << "error: --delimiter |: the field separator is \",\", \";\" or tab";
    QTest::newRow("unknown encoding")
        << QStringList{"--encoding", "windows-9999x"} << "error: --encoding windows-9999x: this system knows no encoding of that name";
    QTest::newRow("column list without a name")
        << QStringList{"--columns", "series=plot,date"}
        << "error: --columns series=plot,date: write column=name, the columns being series, date, severity and period";
    QTest::newRow("unknown column")
        << QStringList{"--columns", "plot=A"}
        << "error: --columns plot=A: write column=name, the columns being series, date, severity and period";
    QTest::newRow("column named twice")
        << QStringList{"--columns", "date=a,date=b"} << "error: --columns date=a,date=b: the date column is named twice";
    QTest::newRow("empty column name")
        << QStringList{"--columns", "severity="} << "error: --columns severity=: the name of the severity column is empty";
    QTest::newRow("unknown plot format")
        << QStringList{"--plot-format", "jpg"} << "error: --plot-format jpg: the plot formats are svg, png and pdf";
    // Plot format names must be lower case.
    QTest::newRow("plot format names are lower case")
        << QStringList{"--plot-format", "PNG"} << "error: --plot-format PNG: the plot formats are svg, png and pdf";
    QTest::newRow("unknown plot language")
        << QStringList{"--plot-language", "de"} << "error: --plot-language de: the plot languages are ru and en";
    QTest::newRow("unknown plot scale")
        << QStringList{"--plot-scale", "log"} << "error: --plot-scale log: the plot scales are fixed and auto";
    // clang-format on
}

void TestOptions::readOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    QCOMPARE(summary(arguments), read);
}

void TestOptions::withoutSvg()
{
    // A build without Qt Svg writes PNG by default and refuses SVG.
    QCOMPARE(summary({}, kWithoutSvg), QStringLiteral("52 2031 patterns - [] | found point - - | "
                                                      "png ru fixed"));
    // The problem lists only the formats given.
    QCOMPARE(summary({"--plot-format", "svg"}, kWithoutSvg),
             QStringLiteral("error: --plot-format svg: the plot formats are png and pdf"));
}

void TestOptions::helpHasARussianLinePerOption()
{
    const std::string help = helpText(kAllFormats);
    const QStringList lines = QString::fromStdString(help).split(u'\n');
    QStringList described;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Option lines start with two blanks and a dash; the first word, up to a blank, names the
        // option, so "-h," keeps its comma.
        if (!lines[i].startsWith(QStringLiteral("  -")))
            continue;
        described << lines[i].trimmed().section(u' ', 0, 0);
        // value past the end gives an empty string, so an option on the last line fails the check
        // instead of reading out of range.
        const QString next = lines.value(i + 1).trimmed();
        QVERIFY2(!next.isEmpty() && next.front().script() == QChar::Script_Cyrillic,
                 qPrintable(lines[i]));
    }
    // The list pins the options and their order in the help text as well.
    QCOMPARE(described,
             (QStringList{"--period", "--year", "--precise", "--delimiter", "--decimal-comma",
                          "--encoding", "--columns", "--plot", "--plot-format", "--plot-language",
                          "--plot-scale", "--version", "-h,"}));
}

void TestOptions::helpNamesThePlotFormats()
{
    const QString all = QString::fromStdString(helpText(kAllFormats));
    QVERIFY(all.contains(QStringLiteral("plot file format: svg, png or pdf; default svg")));
    const QString withoutSvg = QString::fromStdString(helpText(kWithoutSvg));
    QVERIFY(withoutSvg.contains(QStringLiteral("plot file format: png or pdf; default png")));
    // Without SVG, "svg" must appear nowhere in the help, not only on the format line.
    QVERIFY(!withoutSvg.contains(QStringLiteral("svg")));
}

// Same runner as in the other test files: a QCoreApplication main, with the .moc include for the
// Q_OBJECT class declared here.
QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
