// The plot files in every format the build writes, and their names.

#include "batchfixture.h"
#include "calculation.h"
#include "plotdrawing.h"
#include "plotfile.h"
#include "plotfilenames.h"
#include "plotformat.h"
#include "series.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace brovin;
using namespace brovin::batch;

// Lets PlotFormat serve as a QTest data column.
Q_DECLARE_METATYPE(brovin::batch::PlotFormat)

namespace {

// A completed series of four assessments: three shaded intervals.
struct Example
{
    Series series;
    Calculation calculation;

    // Fills the series row by row from date and severity texts with period 52, then calculates
    // over all its rows for BatchFixture::kYear.
    Example()
    {
        series.start("plot 1", 2);
        series.setPeriod(52);
        const char* dates[] = {"1.7", "11.7", "21.7", "31.7"};
        const char* severities[] = {"1", "5", "25", "60"};
        for (int i = 0; i < 4; ++i)
            series.addRow(dates[i], severities[i]);
        calculation = calculate(static_cast<std::int64_t>(series.rows()), 52, series.dates(),
                                series.severities(), BatchFixture::kYear);
    }
};

// Counts pixels of the colour. OR-ing in 0xff000000 makes alpha opaque on both sides, so only red,
// green and blue are compared.
int pixelsOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == (colour | 0xff000000))
                ++count;
    return count;
}

// What a file of the format must look like: an error text, or empty when it is fine.
QString problemWith(PlotFormat format, const QByteArray& file, const QString& title)
{
    // Each case returns; only a value outside the enumerators reaches the last line. The PNG must
    // be kPlotSize with at least 5000 shaded pixels. The SVG needs only an <svg tag and the title
    // as given, unescaped.
    switch (format) {
    case PlotFormat::Png: {
        const QImage image = QImage::fromData(file, "PNG");
        if (image.size() != kPlotSize)
            return QStringLiteral("a PNG of %1 x %2").arg(image.width()).arg(image.height());
        if (image.text(QStringLiteral("Title")) != title)
            return QStringLiteral("the PNG's title is ") + image.text(QStringLiteral("Title"));
        // The shaded area is a large part of the picture, not a few stray pixels.
        if (pixelsOf(image, kAreaColour) < 5000)
            return QStringLiteral("hardly any shaded area");
        return {};
    }
    case PlotFormat::Pdf: {
        if (!file.startsWith("%PDF-") || !file.trimmed().endsWith("%%EOF"))
            return QStringLiteral("not a PDF");
        // Latin-1 maps each byte to one character, so binary streams cannot break the regular
        // expressions.
        const QString text = QString::fromLatin1(file);
        // The \b keeps /Type /Pages from counting as a page.
        const auto pages = text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
        if (pages != 1)
            return QStringLiteral("%1 pages").arg(pages);
        // 800 x 500 pixels at 96 dots per inch are 600 x 375 points.
        if (!text.contains(QRegularExpression(
                QStringLiteral("/MediaBox\\s*\\[0 0 600(\\.0*)? 375(\\.0*)?\\]"))))
            return QStringLiteral("not a page of 600 x 375 points");
        return {};
    }
    case PlotFormat::Svg:
        if (!file.contains("<svg") || !file.contains("<title>" + title.toUtf8() + "</title>"))
            return QStringLiteral("not an SVG titled ") + title;
        return {};
    }
    return QStringLiteral("an unknown format");
}

} // namespace

class TestPlotFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data();
    void formats();
    void plotsOfARun_data();
    void plotsOfARun();
    void fileNames_data();
    void fileNames();
};

// One row for each format in plotFormats(), named by nameOf.
void TestPlotFiles::formats_data()
{
    QTest::addColumn<PlotFormat>("format");
    for (const PlotFormat format : plotFormats())
        QTest::newRow(nameOf(format).data()) << format;
}

// Draws the four-assessment example in each format. It first requires a completed calculation, so
// the file checks run on real results.
void TestPlotFiles::formats()
{
    QFETCH(PlotFormat, format);
    const Example example;
    QCOMPARE(example.calculation.outcome, Outcome::Completed);
    const QByteArray file =
        plotFile(format, example.series, example.calculation, BatchFixture::kYear);
    const QString problem = problemWith(format, file, QStringLiteral("plot 1"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The same rows as formats, so the run test covers every format.
void TestPlotFiles::plotsOfARun_data()
{
    formats_data();
}

// A and a collide, so a gets a-2; late yields no file, yet the run still reports kAllRead with an
// empty error text. The second file must carry its series name a as its title.
void TestPlotFiles::plotsOfARun()
{
    QFETCH(PlotFormat, format);
    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    options.files.push_back(fixture
                                .write(QStringLiteral("plots.csv"), "series,date,severity\n"
                                                                    "A,1.7,10\nA,11.7,60\n"
                                                                    "a,1.7,10\na,11.7,60\n"
                                                                    "late,1.7,20\nlate,11.7,5\n")
                                .toStdString());
    const QString folder = fixture.path(QStringLiteral("plots"));
    options.plotDirectory = folder.toStdString();
    options.plotFormat = format;
    const auto run = fixture.run(options);
    QCOMPARE(run.status, kAllRead);
    QCOMPARE(run.err, QString());

    const QString extension = QString::fromLatin1(nameOf(format).data());
    const QDir dir(folder);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
             (QStringList{"A." + extension, "a-2." + extension}));
    QFile second(dir.filePath("a-2." + extension));
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QString problem = problemWith(format, second.readAll(), QStringLiteral("a"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Each row gives an extension, names taken in order from one fresh PlotFileNames, and the expected
// file names.
void TestPlotFiles::fileNames_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QStringList>("files");

    // clang-format off
    QTest::newRow("path characters cannot leave the folder") << "svg" << QStringList{"../../etc/passwd", "/tmp/x", "..", "a\\b:c"} << QStringList{"etc_passwd.svg", "tmp_x.svg", "series.svg", "a_b_c.svg"};
    QTest::newRow("letters of any script are kept") << "svg" << QStringList{"Поле 3, контроль", "plot_1-b"} << QStringList{"Поле_3_контроль.svg", "plot_1-b.svg"};
    // A takes A.svg, and a collides with it regardless of case to become a-2. A! becomes A-3, and
    // a-2, already taken, becomes a-2-2.
    QTest::newRow("same file name: numbered, also across case") << "svg" << QStringList{"A", "a", "A!", "a-2"} << QStringList{"A.svg", "a-2.svg", "A-3.svg", "a-2-2.svg"};
    QTest::newRow("no hidden files and no option-like names") << "svg" << QStringList{".hidden", "-rf", ""} << QStringList{"hidden.svg", "rf.svg", "series.svg"};
    QTest::newRow("long names are cut") << "svg" << QStringList{QString(100, u'x')} << QStringList{QString(60, u'x') + ".svg"};
    // Numbering works the same whatever the extension.
    QTest::newRow("the format's extension, numbered the same") << "png" << QStringList{"A", "a"} << QStringList{"A.png", "a-2.png"};
    // clang-format on
}

// A fresh PlotFileNames for each row, so collisions stay within one row.
void TestPlotFiles::fileNames()
{
    QFETCH(QString, extension);
    QFETCH(QStringList, series);
    QFETCH(QStringList, files);

    PlotFileNames names(extension);
    QStringList taken;
    for (const QString& name : series)
        taken << names.take(name.toStdString());
    QCOMPARE(taken, files);
}

QTEST_MAIN(TestPlotFiles)
#include "test_plotfiles.moc"
