/*
 * Checks the batch plots: drawPlot's SVG, PNG and PDF output, the y-axis scales, the names
 * PlotFileNames hands out, and the plot files a whole run writes. computed() builds a series and
 * its evaluated result from date and severity texts the way a run does, and drawPlot turns that
 * into bytes. contentsOf and problemWith then inspect those bytes without the drawing code:
 * contentsOf parses SVG into counts and texts, and problemWith checks each format's size, title
 * and page. The SVG tests are built only when BROVIN_PLOT_SVG is defined, while the format tests
 * run once for every format availablePlotFormats() lists.
 */
#include "batchfixture.h"
#include "cells.h"
#include "plotfilenames.h"
#include "progressplot.h"
#include "series.h"
#include "seriesresult.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#ifdef BROVIN_PLOT_SVG
#include <QSvgRenderer>
#endif

#include <algorithm>
#include <vector>

using namespace brovin;
using namespace brovin::batch;

// Lets PlotFormat travel in QTest data columns and through QFETCH.
Q_DECLARE_METATYPE(brovin::batch::PlotFormat)

namespace {

// What contentsOf found in one SVG document: the counts stand for the drawn intervals and
// assessments, and the strings for every title and text element.
struct SvgContents
{
    bool wellFormed = false;
    int shadedAreas = 0; // paths filled with the area colour
    int points = 0;      // circles
    QString title;
    // Kept in document order, so a caller can also check the order in which labels were written.
    QStringList texts;
};

// Walks the SVG as XML tokens once. A path counts as shaded when its own fill, or else the fill of
// the nearest enclosing g, equals the area colour's lowercase #rrggbb name; fills is that stack of
// g fills, seeded with black for paths outside any group. Only exact text matches count, so a fill
// written as rgb() or in capitals is not counted.
SvgContents contentsOf(const QByteArray& svg)
{
    SvgContents contents;
    const QString areaFill = QColor::fromRgba(kAreaColour).name();
    QXmlStreamReader xml(svg);
    QStringList fills{QStringLiteral("black")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            const auto fill = xml.attributes().value(QStringLiteral("fill"));
            // A g without a fill inherits its parent's, so the top of the stack is always the fill
            // in force.
            if (name == QStringLiteral("g"))
                fills << (fill.isEmpty() ? fills.last() : fill.toString());
            else if (name == QStringLiteral("path") &&
                     (fill.isEmpty() ? fills.last() : fill.toString()) == areaFill)
                ++contents.shadedAreas;
            else if (name == QStringLiteral("circle") || name == QStringLiteral("ellipse"))
                ++contents.points;
            else if (name == QStringLiteral("title"))
                contents.title = xml.readElementText();
            else if (name == QStringLiteral("text"))
                contents.texts << xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("g")) {
            // Each g start pushed exactly one entry, so popping here keeps the stack matched.
            // Title and text elements are read whole by readElementText, so their end tags never
            // reach this branch.
            fills.removeLast();
        }
    }
    // hasError also covers a document that ends before its elements close, so a truncated SVG
    // reports not well formed.
    contents.wellFormed = !xml.hasError();
    return contents;
}

// A completed series of the given dates and severities, and its result, as a run makes them.
struct Computed
{
    Series series;
    SeriesResult result;
};

Computed computed(const QString& name, const QStringList& dates, const QStringList& severities)
{
    Computed c;
    c.series.start(name.toStdString(), 0, 2);
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const DateCell date = readDateCell(dates[i].toStdString(), BatchFixture::kYear);
        const SeverityCell severity = readSeverityCell(severities[i].toStdString(), {});
        Assessment row;
        row.line = 2 + i;
        row.hasDate = row.hasSeverity = true;
        row.date = date.date;
        row.day = daySerial(date.date);
        row.severity = severity.value;
        c.series.addRow(row, dateText(date.date), severityText(severity.value));
    }
    c.result = evaluate(c.series, 52);
    return c;
}

// What a file of the format must look like: an error text, or empty when it is fine.
QString problemWith(PlotFormat format, const QByteArray& file, const QString& title)
{
    // Every case returns, so the line after the switch is reached only for a value outside the
    // three enumerators.
    switch (format) {
    case PlotFormat::Svg:
        // 211.667mm is 800 pixels at 96 dots per inch: 800 / 96 × 25.4 = 211.667. The title is
        // searched for HTML-escaped, as it has to appear inside XML.
        if (!contentsOf(file).wellFormed || !file.contains("width=\"211.667mm\"") ||
            !file.contains("<title>" + title.toHtmlEscaped().toUtf8() + "</title>"))
            return QStringLiteral("not an SVG 800 pixels wide titled ") + title;
        return {};
    case PlotFormat::Png: {
        // Twice the dots of the 800 × 500 picture, at 192 dots per inch, on white.
        const QImage image = QImage::fromData(file, "PNG");
        // 7559 dots per metre is 192 dots per inch: 192 / 0.0254 ≈ 7559.
        if (image.size() != QSize(1600, 1000) || image.dotsPerMeterX() != 7559)
            return QStringLiteral("a PNG of %1 x %2").arg(image.width()).arg(image.height());
        if (image.text(QStringLiteral("Title")) != title)
            return QStringLiteral("the PNG's title is ") + image.text(QStringLiteral("Title"));
        // Pixel (5, 5) lies near the top-left corner, where only the ground is expected.
        if (image.pixel(5, 5) != qRgb(255, 255, 255))
            return QStringLiteral("no white ground");
        // The shaded area is a large part of the picture, not a few stray pixels.
        int shaded = 0;
        // An exact RGB comparison over every pixel. The 20000 threshold is 1.25 % of the 1 600 000
        // pixels.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shaded += image.pixel(x, y) == QColor::fromRgba(kAreaColour).rgb() ? 1 : 0;
        if (shaded < 20000)
            return QStringLiteral("hardly any shaded area: %1 pixels").arg(shaded);
        return {};
    }
    case PlotFormat::Pdf: {
        // trimmed() tolerates a line break after the closing %%EOF.
        if (!file.startsWith("%PDF-") || !file.trimmed().endsWith("%%EOF"))
            return QStringLiteral("not a PDF");
        // Latin-1 maps each byte to exactly one character, so binary streams cannot break the
        // regular expressions.
        const QString text = QString::fromLatin1(file);
        // The \b keeps /Type /Pages, the page tree, from counting as a page, because the s
        // continues the word.
        const auto pages = text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
        if (pages != 1)
            return QStringLiteral("%1 pages").arg(pages);
        // 800 x 500 pixels at 96 dots per inch are 600 x 375 points.
        if (!text.contains(QRegularExpression(
                QStringLiteral("/MediaBox\\s*\\[0 0 600(\\.0*)? 375(\\.0*)?\\]"))))
            return QStringLiteral("not a page of 600 x 375 points");
        return {};
    }
    }
    return QStringLiteral("an unknown format");
}

} // namespace

class TestPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
#ifdef BROVIN_PLOT_SVG
    void svgPlot_data();
    void svgPlot();
    void scales_data();
    void scales();
#endif
    void formats_data();
    void formats();
    void fileNames_data();
    void fileNames();
    void plotsOfARun();
    // Reuses formats_data, so both format tests run over the same list of formats.
    void plotsOfEveryFormat_data()
    {
        formats_data();
    }
    void plotsOfEveryFormat();
};

#ifdef BROVIN_PLOT_SVG

// Each row gives a series, the plot language, and the exact caption lines and axis titles expected
// as SVG text elements. The caption numbers are those the evaluation yields, and the 52 days is
// the period computed() passes.
void TestPlot::svgPlot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<PlotLanguage>("language");
    QTest::addColumn<QStringList>("caption"); // the two lines under the name
    QTest::addColumn<QStringList>("axes");

    const QStringList russianAxes{"Пораженность ботвы, %", "Дата учета"};
    // clang-format off
    QTest::newRow("four assessments")
        << "plot 1" << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"1", "5", "25", "60"} << PlotLanguage::Russian
        << QStringList{"Площадь под кривой: 5.7 дн.     Средняя скорость развития: 0.167 в сутки",
                       "Потери урожая: 10.98 %     Период клубнеобразования: 52 дн."}
        << russianAxes;
    // Two equal severities and two at 100, with the last date in August, drawn in English.
    QTest::newRow("equal severities and 100s, in English")
        << "plot 2" << QStringList{"10.7", "20.7", "30.7", "9.8"} << QStringList{"20", "20", "100", "100"} << PlotLanguage::English
        << QStringList{"Area under the curve: 19.9 days     Mean rate of development: 0.267 per day",
                       "Yield loss: 38.19 %     Tuber-formation period: 52 days"}
        << QStringList{"Diseased haulm, %", "Assessment date"};
    // The name carries XML markup, entity-like text and the control character \x01, which XML
    // cannot hold; the test expects it shown as a space.
    QTest::newRow("markup and control characters in the name")
        << "<b>&amp; \"x\"\x01" << QStringList{"1.7", "11.7"} << QStringList{"1", "5"} << PlotLanguage::Russian
        << QStringList{"Площадь под кривой: 0.2 дн.     Средняя скорость развития: 0.165 в сутки",
                       "Потери урожая: 0.48 %     Период клубнеобразования: 52 дн."}
        << russianAxes;
    // clang-format on
}

// Draws the row's series at full scale and checks the SVG both with Qt's renderer and with
// contentsOf.
void TestPlot::svgPlot()
{
    QFETCH(QString, name);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(PlotLanguage, language);
    QFETCH(QStringList, caption);
    QFETCH(QStringList, axes);

    const Computed c = computed(name, dates, severities);
    QCOMPARE(c.result.status, Status::Completed);
    const QByteArray svg = drawPlot(c.series, c.result.calculation, c.result.period,
                                    {PlotFormat::Svg, language, PlotScale::Full});
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgContents contents = contentsOf(svg);
    QVERIFY(contents.wellFormed);
    // One shaded area per interval between consecutive assessments, so four dates give three.
    QCOMPARE(contents.shadedAreas, int(dates.size() - 1));
    // One point for each assessment.
    QCOMPARE(contents.points, int(dates.size()));
    const QString shown = QString(name).replace(u'\x01', u' ');
    QCOMPARE(contents.title, shown);
    // Every expected string must be a whole text element, matched exactly. On failure, the message
    // lists all the texts found, separated by |.
    for (const QString& text : QStringList{shown} + caption + axes + dates)
        QVERIFY2(contents.texts.contains(text),
                 qPrintable(text + " | " + contents.texts.join(u'|')));
}

// Each row gives two severities and the y-axis labels expected for the scale. Full runs from 0 to
// 100 in steps of 20 here. For Fitted, the top follows the highest severity: 23 gives 25 in steps
// of 5, 4.2 gives 5 in steps of 1, two 10s give 20 in steps of 4, and 100 stays 100.
void TestPlot::scales_data()
{
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<PlotScale>("scale");
    QTest::addColumn<QStringList>("labels"); // of the y axis, bottom to top

    // clang-format off
    QTest::newRow("fixed") << QStringList{"1", "23"} << PlotScale::Full << QStringList{"0", "20", "40", "60", "80", "100"};
    QTest::newRow("auto: to 25 for 23") << QStringList{"1", "23"} << PlotScale::Fitted << QStringList{"0", "5", "10", "15", "20", "25"};
    QTest::newRow("auto: to 5 for 4.2") << QStringList{"0.3", "4.2"} << PlotScale::Fitted << QStringList{"0", "1", "2", "3", "4", "5"};
    QTest::newRow("auto: equal severities raised by 0.01 stay inside")
        << QStringList{"10", "10"} << PlotScale::Fitted << QStringList{"0", "4", "8", "12", "16", "20"};
    QTest::newRow("auto: to 100 for 100") << QStringList{"40", "100"} << PlotScale::Fitted << QStringList{"0", "20", "40", "60", "80", "100"};
    // clang-format on
}

void TestPlot::scales()
{
    QFETCH(QStringList, severities);
    QFETCH(PlotScale, scale);
    QFETCH(QStringList, labels);

    // The dates 1.7 and 11.7 are fixed, so no date label can be mistaken for an axis number.
    const Computed c = computed(QStringLiteral("A"), {"1.7", "11.7"}, severities);
    const SvgContents contents =
        contentsOf(drawPlot(c.series, c.result.calculation, c.result.period,
                            {PlotFormat::Svg, PlotLanguage::Russian, scale}));
    // Keeps the first appearance of each expected label in document order. The comparison then
    // checks that every label is present and that the labels are written bottom to top.
    QStringList shown;
    for (const QString& text : contents.texts)
        if (labels.contains(text) && !shown.contains(text))
            shown << text;
    // Every label of the axis, and no label of another scale.
    QCOMPARE(shown, labels);
    // 25, 60 and 5 are labels of the other rows' scales; each must be absent unless this scale has
    // it too.
    for (const QString& other : QStringList{"25", "60", "5"})
        if (!labels.contains(other))
            QVERIFY(!contents.texts.contains(other));
}

#endif

// One row for each format the build offers, named by formatName.
void TestPlot::formats_data()
{
    QTest::addColumn<PlotFormat>("format");
    for (const PlotFormat format : availablePlotFormats())
        QTest::newRow(formatName(format).data()) << format;
}

// Three assessments in Russian at full scale, with one problemWith check per format.
void TestPlot::formats()
{
    QFETCH(PlotFormat, format);

    const Computed c =
        computed(QStringLiteral("Поле 1"), {"1.7", "11.7", "21.7"}, {"1", "5", "25"});
    const QByteArray picture = drawPlot(c.series, c.result.calculation, c.result.period,
                                        {format, PlotLanguage::Russian, PlotScale::Full});
    const QString problem = problemWith(format, picture, QStringLiteral("Поле 1"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Each row gives series names taken one after another from a fresh PlotFileNames, and the file
// names expected back, in order.
void TestPlot::fileNames_data()
{
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("files");

    // clang-format off
    QTest::newRow("path characters cannot leave the folder")
        << QStringList{"../../etc/passwd", "/tmp/x", "..", "a\\b:c"} << "svg"
        << QStringList{"etc_passwd.svg", "tmp_x.svg", "series.svg", "a_b_c.svg"};
    QTest::newRow("letters of any script are kept")
        << QStringList{"Поле 3, контроль", "plot_1-b"} << "png" << QStringList{"Поле_3_контроль.png", "plot_1-b.png"};
    // A takes A.pdf. a matches it regardless of case and becomes a-2. A! comes out as A again and
    // takes the next number, 3. a-2 is then already taken, so it gets its own -2.
    QTest::newRow("same file name: numbered, also across case")
        << QStringList{"A", "a", "A!", "a-2"} << "pdf" << QStringList{"A.pdf", "a-2.pdf", "A-3.pdf", "a-2-2.pdf"};
    // The empty name, like "..", falls back to series.
    QTest::newRow("no hidden files and no option-like names")
        << QStringList{".hidden", "-rf", ""} << "svg" << QStringList{"hidden.svg", "rf.svg", "series.svg"};
    QTest::newRow("long names are cut") << QStringList{QString(100, u'x')} << "svg" << QStringList{QString(60, u'x') + ".svg"};
    // clang-format on
}

// A new PlotFileNames for each row, so only names within one row can collide.
void TestPlot::fileNames()
{
    QFETCH(QStringList, series);
    QFETCH(QString, extension);
    QFETCH(QStringList, files);

    PlotFileNames names(extension);
    QStringList taken;
    for (const QString& name : series)
        taken << names.take(name.toStdString());
    QCOMPARE(taken, files);
}

// Runs a whole batch that writes PNG plots into plots/new, then checks which files appear.
void TestPlot::plotsOfARun()
{
    BatchFixture fixture;
    // In the CSV, A's rows are split apart by other series, and so are a's. late, cut and one give
    // no file, and the run reports kNotAllCompleted.
    Options options;
    options.settings.year = BatchFixture::kYear;
    options.plot.format = PlotFormat::Png;
    // Completed series only, whether their rows stand together or not; rows read again from
    // the file give the same plot as rows held.
    options.files.push_back(fixture
                                .write(QStringLiteral("plots.csv"), "series,date,severity\n"
                                                                    "A,1.7,1\nA,11.7,5\n"
                                                                    "a,1.7,1\n"
                                                                    "../up,1.7,1\n../up,11.7,5\n"
                                                                    "A,21.7,25\n"
                                                                    "a,11.7,5\n"
                                                                    "late,1.7,20\nlate,11.7,5\n"
                                                                    "cut,1.7,20\ncut,11.7,\n"
                                                                    "one,1.7,20\n")
                                .toStdString());
    const QString folder = fixture.path(QStringLiteral("plots/new"));
    options.plotDirectory = folder.toStdString();
    const auto run = fixture.run(options);
    QCOMPARE(run.status, kNotAllCompleted);

    const QDir dir(folder);
    // QDir::Name sorts the list. ../up is written as up.png, and a, which collides with A, as
    // a-2.png.
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), (QStringList{"A.png", "a-2.png", "up.png"}));
    // 1600 × 1000 is the 800 × 500 picture drawn at twice the dots.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("A.png"))).size(), QSize(1600, 1000));
    // Redrawing up from held rows, with the same options and period 52, must match the written
    // file pixel for pixel.
    const Computed up = computed(QStringLiteral("../up"), {"1.7", "11.7"}, {"1", "5"});
    QCOMPARE(QImage(dir.filePath(QStringLiteral("up.png"))),
             QImage::fromData(drawPlot(up.series, up.result.calculation, 52, options.plot), "PNG"));
}

// For each format, a run with one colliding pair and one failing series. The second file is
// checked under its series name a, not its file name.
void TestPlot::plotsOfEveryFormat()
{
    QFETCH(PlotFormat, format);

    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    options.plot.format = format;
    options.files.push_back(fixture
                                .write(QStringLiteral("plots.csv"), "series,date,severity\n"
                                                                    "A,1.7,10\nA,11.7,60\n"
                                                                    "a,1.7,10\na,11.7,60\n"
                                                                    "late,1.7,20\nlate,11.7,5\n")
                                .toStdString());
    const QString folder = fixture.path(QStringLiteral("plots"));
    options.plotDirectory = folder.toStdString();
    const auto run = fixture.run(options);
    QCOMPARE(run.status, kNotAllCompleted); // "late" falls: an order error, and no plot

    const QString extension = QString::fromLatin1(formatName(format).data());
    const QDir dir(folder);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
             (QStringList{"A." + extension, "a-2." + extension}));
    QFile second(dir.filePath("a-2." + extension));
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QString problem = problemWith(format, second.readAll(), QStringLiteral("a"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestPlot)
#include "test_plot.moc"
