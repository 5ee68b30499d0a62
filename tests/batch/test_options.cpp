#include "options.h"

#include <QTest>

#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

constexpr int kThisYear = 2031;

// The options read, in one line: "period year precise plot files" or "error: ...".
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
    return QStringLiteral("%1 %2 %3 %4 [%5]%6")
        .arg(o.settings.defaultPeriod)
        .arg(o.settings.year)
        .arg(o.settings.precise ? "precise" : "patterns")
        .arg(o.plotDirectory ? QString::fromStdString(*o.plotDirectory) : QStringLiteral("-"))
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

    QTest::newRow("defaults") << QStringList{} << "52 2031 patterns - []";
    QTest::newRow("every option") << QStringList{"--period", "60",  "--year=2024", "--precise",
                                                 "--plot",   "out", "a.csv",       "b.csv"}
                                  << "60 2024 precise out [a.csv b.csv]";
    QTest::newRow("- is standard input, -- ends the options")
        << QStringList{"-", "--", "--precise"} << "52 2031 patterns - [- --precise]";
    QTest::newRow("help") << QStringList{"-h"} << "52 2031 patterns - [] help";
    QTest::newRow("period of 120 days") << QStringList{"--period=120"} << "120 2031 patterns - []";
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
    QCOMPARE(described, (QStringList{"--period", "--year", "--precise", "--plot", "-h,"}));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "test_options.moc"
