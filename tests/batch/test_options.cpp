#include "options.h"

#include <QTest>

#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

constexpr int kThisYear = 2031;

// The plot formats: SVG, the default, where the build has Qt Svg; else PNG and PDF.
#ifdef BROVIN_HAVE_SVG
#define DEFAULT_FORMAT "svg"
#define FORMATS "svg, png or pdf"
#else
#define DEFAULT_FORMAT "png"
#define FORMATS "png or pdf"
#endif

// The options read, in one line: "period year precise plot format files" or "error: ...".
QString summary(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& a : arguments)
        texts.push_back(a.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const OptionsReading reading = readOptions(views, kThisYear);
    if (!reading.problem.empty())
        return QStringLiteral("error: ") + QString::fromStdString(reading.problem);
    const Options& o = reading.options;
    QStringList files;
    for (const std::string& f : o.files)
        files << QString::fromStdString(f);
    return QStringLiteral("%1 %2 %3 %4 %5 [%6]%7")
        .arg(o.settings.defaultPeriod)
        .arg(o.settings.year)
        .arg(o.settings.precise ? "precise" : "patterns")
        .arg(o.plotDirectory ? QString::fromStdString(*o.plotDirectory) : QStringLiteral("-"))
        .arg(QLatin1StringView(nameOf(o.plotFormat)))
        .arg(files.join(u' '))
        .arg(o.help ? " help" : "");
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readOptions_data();
    void readOptions();
    void helpHasARussianLinePerOption();
};

void TestOptions::readOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("read");

    QTest::newRow("defaults") << QStringList{} << "52 2031 patterns - " DEFAULT_FORMAT " []";
    QTest::newRow("every option") << QStringList{"--period", "60",  "--year=2024", "--precise",
                                                 "--plot",   "out", "a.csv",       "b.csv"}
                                  << "60 2024 precise out " DEFAULT_FORMAT " [a.csv b.csv]";
    QTest::newRow("- is standard input, -- ends the options")
        << QStringList{"-", "--", "--precise"}
        << "52 2031 patterns - " DEFAULT_FORMAT " [- --precise]";
    QTest::newRow("help") << QStringList{"-h"} << "52 2031 patterns - " DEFAULT_FORMAT " [] help";
    QTest::newRow("period of 120 days")
        << QStringList{"--period=120"} << "120 2031 patterns - " DEFAULT_FORMAT " []";
    QTest::newRow("period above 120 days")
        << QStringList{"--period", "121"}
        << "error: --period 121: the period must be a whole number of days from 1 to 120";
    QTest::newRow("period that is no whole number")
        << QStringList{"--period", "52.5"}
        << "error: --period 52.5: the period must be a whole number of days from 1 to 120";
    QTest::newRow("year out of range")
        << QStringList{"--year", "0"} << "error: --year 0: the year must be from 1 to 9999";
    QTest::newRow("option without its value")
        << QStringList{"a.csv", "--year"} << "error: the option --year needs a value";
    QTest::newRow("unknown option")
        << QStringList{"--periods=3"} << "error: unknown option --periods=3";
    QTest::newRow("empty plot folder")
        << QStringList{"--plot="} << "error: --plot needs the name of a folder";
    QTest::newRow("plot format pdf")
        << QStringList{"--plot", "out", "--plot-format", "pdf"} << "52 2031 patterns out pdf []";
    QTest::newRow("plot format png, with =")
        << QStringList{"--plot-format=png"} << "52 2031 patterns - png []";
#ifdef BROVIN_HAVE_SVG
    QTest::newRow("plot format svg")
        << QStringList{"--plot-format", "svg"} << "52 2031 patterns - svg []";
#else
    QTest::newRow("no SVG without Qt Svg")
        << QStringList{"--plot-format", "svg"}
        << "error: --plot-format svg: the format must be png or pdf";
#endif
    QTest::newRow("unknown plot format") << QStringList{"--plot-format", "gif"}
                                         << "error: --plot-format gif: the format must be " FORMATS;
    QTest::newRow("plot format names are lower case")
        << QStringList{"--plot-format", "PNG"}
        << "error: --plot-format PNG: the format must be " FORMATS;
}

void TestOptions::readOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    QCOMPARE(summary(arguments), read);
}

void TestOptions::helpHasARussianLinePerOption()
{
    const QStringList lines =
        QString::fromUtf8(helpText().data(), qsizetype(helpText().size())).split(u'\n');
    QStringList described;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("  -")))
            continue;
        described << lines[i].trimmed().section(u' ', 0, 0);
        const QString next = lines.value(i + 1).trimmed();
        QVERIFY2(!next.isEmpty() && next.front().script() == QChar::Script_Cyrillic,
                 qPrintable(lines[i]));
    }
    QCOMPARE(described,
             (QStringList{"--period", "--year", "--precise", "--plot", "--plot-format", "-h,"}));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
