/*
 * Checks svgPlot: the SVG it draws for a calculated series, and the SVG files a batch run writes.
 * A Series is filled row by row, and calculate gives its Calculation. svgPlot turns both into
 * bytes, and contentsOf reads those bytes back into counts of shaded paths and circles, plus every
 * title and text element. The run test writes a CSV through BatchFixture and then inspects the
 * folder the run fills.
 */
#include "batchfixture.h"
#include "calculation.h"
#include "plotdrawing.h"
#include "series.h"
#include "svgplot.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

// The counts and strings found in one SVG document.
struct SvgContents
{
    bool wellFormed = false;
    int shadedAreas = 0; // paths filled with the area colour
    int points = 0;      // circles
    QString title;
    QStringList texts;
};

// One pass over the XML tokens. A path is shaded when its own fill, or failing that the fill of
// the innermost enclosing g, equals the area colour's name. The fills stack starts with black for
// paths outside any group and is popped at each g end.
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
            fills.removeLast();
        }
    }
    // A document cut off before its elements close sets an error here.
    contents.wellFormed = !xml.hasError();
    return contents;
}

} // namespace

class TestSvgPlot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plot_data();
    void plot();
    void plotsOfARun();
};

// Each row gives the summary line expected verbatim as one text element: the area, the yield loss
// and the 52-day period.
void TestSvgPlot::plot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<QString>("summary"); // the line under the name

    QTest::newRow("four assessments") << "plot 1" << QStringList{"1.7", "11.7", "21.7", "31.7"}
                                      << QStringList{"1", "5", "25", "60"}
                                      << "Площадь под кривой: 5.7     Потери урожая: 10.98 %     "
                                         "Период клубнеобразования: 52 дн.";
    QTest::newRow("equal severities and 100s")
        << "plot 2" << QStringList{"10.7", "20.7", "30.7", "9.8"}
        << QStringList{"20", "20", "100", "100"}
        << "Площадь под кривой: 19.9     Потери урожая: 38.19 %     Период клубнеобразования: 52 "
           "дн.";
    // A single assessment: no interval to shade and one point, with area 0.0 and loss 0.00 %.
    QTest::newRow("one assessment") << "plot 3" << QStringList{"1.7"} << QStringList{"3"}
                                    << "Площадь под кривой: 0.0     Потери урожая: 0.00 %     "
                                       "Период клубнеобразования: 52 дн.";
    // \x01 cannot appear in XML, so the title is expected with a space in its place, and the
    // markup must come out as text.
    QTest::newRow("markup and control characters in the name")
        << "<b>&amp; \"x\"\x01" << QStringList{"1.7", "11.7"} << QStringList{"1", "5"}
        << "Площадь под кривой: 0.2     Потери урожая: 0.48 %     Период клубнеобразования: 52 дн.";
}

void TestSvgPlot::plot()
{
    QFETCH(QString, name);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(QString, summary);

    Series series;
    series.start(name.toStdString(), 2);
    series.setPeriod(52);
    for (qsizetype i = 0; i < dates.size(); ++i)
        series.addRow(dates[i].toStdString(), severities[i].toStdString());
    const Calculation calculation =
        calculate(static_cast<std::int64_t>(series.rows()), 52, series.dates(), series.severities(),
                  BatchFixture::kYear);
    // Stops unless the calculation completed, so the SVG checks run on real results.
    QCOMPARE(calculation.outcome, Outcome::Completed);

    const QByteArray svg = svgPlot(series, calculation, BatchFixture::kYear);
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgContents contents = contentsOf(svg);
    QVERIFY(contents.wellFormed);
    // Four dates give three shaded intervals and four points.
    QCOMPARE(contents.shadedAreas, int(dates.size() - 1));
    QCOMPARE(contents.points, int(dates.size()));
    const QString shown = QString(name).replace(u'\x01', u' ');
    QCOMPARE(contents.title, shown);
    QVERIFY2(contents.texts.contains(shown), qPrintable(contents.texts.join(u'|')));
    QVERIFY2(contents.texts.contains(summary), qPrintable(contents.texts.join(u'|')));
    for (const QString& date : dates)
        QVERIFY2(contents.texts.contains(date), qPrintable(date));
}

// A has three rows, hence two shaded areas. a collides with A and takes a-2, and ../up is written
// inside the folder as up.svg. late and cut give no file, while the run still reports kAllRead.
void TestSvgPlot::plotsOfARun()
{
    BatchFixture fixture;
    Options options;
    options.settings.year = BatchFixture::kYear;
    options.files.push_back(fixture
                                .write(QStringLiteral("plots.csv"), "series,date,severity\n"
                                                                    "A,1.7,1\nA,11.7,5\nA,21.7,25\n"
                                                                    "a,1.7,1\na,11.7,5\n"
                                                                    "../up,1.7,1\n../up,11.7,5\n"
                                                                    "late,1.7,20\nlate,11.7,5\n"
                                                                    "cut,1.7,20\ncut,11.7,\n")
                                .toStdString());
    const QString folder = fixture.path(QStringLiteral("plots/new"));
    options.plotDirectory = folder.toStdString();
    options.plotFormat = PlotFormat::Svg;
    const auto run = fixture.run(options);
    QCOMPARE(run.status, kAllRead);
    QCOMPARE(run.err, QString());

    const QDir dir(folder);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), (QStringList{"A.svg", "a-2.svg", "up.svg"}));
    QFile first(dir.filePath(QStringLiteral("A.svg")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const SvgContents contents = contentsOf(first.readAll());
    QCOMPARE(contents.shadedAreas, 2);
    // The title is the series name A.
    QCOMPARE(contents.title, QStringLiteral("A"));
}

QTEST_MAIN(TestSvgPlot)
#include "test_svgplot.moc"
