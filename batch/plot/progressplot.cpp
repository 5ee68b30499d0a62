/*
 * Draws the disease progress plot of one series as SVG, PNG or PDF bytes. drawPlot sets up a
 * device of 800 × 500 picture units and calls draw. draw turns the assessments into points and the
 * calculation's rates into logistic intervals, picks the height of the y axis, and paints the
 * layers from the background up to the points. Both languages' words sit in constant tables chosen
 * by the settings. An empty result means the plot could not be made.
 */
#include "progressplot.h"

#include "conversions.h"
#include "format.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#ifdef BROVIN_PLOT_SVG
#include <QSvgGenerator>
#endif

#include <algorithm>
#include <array>
#include <cmath>

namespace brovin::batch {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 500;
// The margins leave room for other parts: 72 px on the left for the percent labels and the turned
// axis title, 104 px on top for the three title lines, 72 px below for the date labels and the
// axis title.
constexpr QRectF kFrame(QPointF(72, 104), QPointF(kWidth - 28, kHeight - 72)); // the plot area
// A PNG is therefore 1600 × 1000 dots.
constexpr int kPngScale = 2; // dots of a PNG per pixel of the picture: sharp when printed

const QColor kCurveColour(0xa3, 0x2a, 0x12);
const QColor kPointColour(0x1f, 0x1f, 0x1f);
const QColor kGridColour(0xdd, 0xdd, 0xdd);
const QColor kTextColour(0x22, 0x22, 0x22);

// The plot's words in its two languages.
struct Words
{
    const char* area;
    const char* days;
    const char* meanRate;
    const char* perDay;
    const char* loss;
    const char* period;
    const char* severityAxis;
    const char* dateAxis;
    const char* description;
};

constexpr Words kRussian{"Площадь под кривой: ",
                         " дн.",
                         "Средняя скорость развития: ",
                         " в сутки",
                         "Потери урожая: ",
                         "Период клубнеобразования: ",
                         "Пораженность ботвы, %",
                         "Дата учета",
                         "Кривая развития болезни"};
constexpr Words kEnglish{"Area under the curve: ",
                         " days",
                         "Mean rate of development: ",
                         " per day",
                         "Yield loss: ",
                         "Tuber-formation period: ",
                         "Diseased haulm, %",
                         "Assessment date",
                         "Disease progress curve"};

const Words& wordsOf(PlotLanguage language)
{
    return language == PlotLanguage::English ? kEnglish : kRussian;
}

struct Point
{
    double day = 0.0;      // days after the first assessment
    double severity = 0.0; // as written, in percent
    CalendarDate date;
};

// One interval as the calculation computed it: its severities after the substitutions, and
// its rate.
struct Interval
{
    double t1 = 0.0;
    double t2 = 0.0;
    double logit1 = 0.0;
    double rate = 0.0;
    double highest = 0.0; // the later severity after the substitutions

    // The logistic curve from the interval's first severity. Since logit1 = ln(x1 / (kFullSeverity
    // − x1)), at t = t1 it gives x1 / kFullSeverity, and each day adds rate to the logit. The
    // callers multiply by 100 to draw percent.
    [[nodiscard]] double share(double t) const
    {
        return 1.0 / (1.0 + std::exp(-(logit1 + rate * (t - t1))));
    }
};

// The series name as it can stand in XML: control characters, which XML 1.0 does not allow,
// become blanks.
QString displayName(const std::string& name)
{
    // Checks UTF-16 units; tabs and line breaks become blanks too.
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return text;
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString number(double value, Pattern pattern)
{
    return QString::fromStdString(formatNumber(value, pattern));
}

QFont font(double pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(static_cast<int>(pixelSize));
    f.setBold(bold);
    return f;
}

// The top of the y axis for the fitted scale: the smallest of 1, 2, 2.5 and 5 times a power
// of ten that holds the highest severity, at most 100.
double fittedTop(double highest)
{
    // Also catches NaN, since every comparison with NaN is false. A series whose highest severity
    // is 0 gets a y axis up to 1 %.
    if (!(highest > 0.0))
        return 1.0;
    // Examples: highest 37 gives power 10 and top 50; highest 3 gives power 1 and top 5; highest
    // 0.7 gives power 0.1 and top 1; highest 100 gives top 100.
    const double power = std::pow(10.0, std::floor(std::log10(highest)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= highest)
            return std::min(step * power, 100.0);
    return 100.0;
}

class Scale
{
public:
    Scale(double lastDay, double top) : m_top(top)
    {
        // A margin on both sides of 3 % of the time span, at least half a day. A series that is
        // all on one day (lastDay 0) gets span 1, so there is no division by zero. For 40 days,
        // pad is 1.2 and the x axis runs from −1.2 to 41.2.
        const double pad = std::max(lastDay * 0.03, 0.5);
        m_first = -pad;
        m_span = lastDay + 2 * pad;
    }
    [[nodiscard]] double x(double day) const
    {
        return kFrame.left() + (day - m_first) / m_span * kFrame.width();
    }
    [[nodiscard]] double y(double percent) const
    {
        // 0 % falls on the bottom of the frame and top() on its top edge.
        return kFrame.bottom() - percent / m_top * kFrame.height();
    }
    [[nodiscard]] double top() const { return m_top; }

private:
    double m_first = 0.0;
    double m_span = 1.0;
    double m_top = 100.0;
};

QString dateLabel(const CalendarDate& date, bool withYear)
{
    QString label = QString::number(date.day) + u'.' + QString::number(date.month);
    if (withYear)
        label += u'.' + QString::number(date.year);
    return label;
}

std::vector<Point> pointsOf(const Series& series)
{
    std::vector<Point> points;
    const auto assessments = series.assessments();
    points.reserve(assessments.size());
    // Days count from the first row. Severities are clamped to 0..100 only for drawing.
    for (const Assessment& row : assessments)
        points.push_back({static_cast<double>(row.day - assessments.front().day),
                          std::clamp(row.severity, 0.0, 100.0), row.date});
    return points;
}

std::vector<Interval> intervalsOf(const Series& series, const std::vector<Point>& points,
                                  const Calculation& calculation)
{
    std::vector<Interval> intervals;
    // Stops at the shorter of the point pairs and the rates, so a calculation with fewer rates
    // draws fewer intervals.
    for (std::size_t k = 0; k + 1 < points.size() && k < calculation.rates.size(); ++k) {
        // The severities exactly as the calculation read them.
        const auto [x1, x2] = substituted(leadingNumber(series.severities()[k]),
                                          leadingNumber(series.severities()[k + 1]));
        intervals.push_back({points[k].day, points[k + 1].day, std::log(x1 / (kFullSeverity - x1)),
                             calculation.rates[k], x2});
    }
    return intervals;
}

// The logistic curve of one interval as points on the picture, about one every 3 pixels.
std::vector<QPointF> curvePoints(const Scale& scale, const Interval& interval)
{
    const double width = scale.x(interval.t2) - scale.x(interval.t1);
    // Example: an interval 150 px wide gets 50 steps, that is 51 points. Narrow intervals still
    // get 8 steps, and wide ones at most 200.
    const int steps = std::clamp(static_cast<int>(width / 3), 8, 200);
    std::vector<QPointF> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = interval.t1 + (interval.t2 - interval.t1) * i / steps;
        points.emplace_back(scale.x(t), scale.y(100.0 * interval.share(t)));
    }
    return points;
}

void drawTitle(QPainter& painter, const Series& series, const Calculation& calculation, int period,
               const Words& words)
{
    painter.setPen(kTextColour);
    painter.setFont(font(20, true));
    const QFontMetricsF metrics(painter.font());
    // The name is elided to fit between the frame's left edge and 20 px before the right edge,
    // that is 708 px.
    painter.drawText(QPointF(kFrame.left(), 34),
                     metrics.elidedText(displayName(series.name()), Qt::ElideRight,
                                        kWidth - kFrame.left() - 20));
    const QString gap = QStringLiteral("     ");
    // The mean rate and the loss appear only when the calculation has them; the area and the
    // period are always shown.
    QString first = text(words.area) + number(calculation.area, Pattern::Area) + text(words.days);
    if (calculation.meanRate)
        first += gap + text(words.meanRate) + number(*calculation.meanRate, Pattern::Rate) +
                 text(words.perDay);
    QString second;
    if (calculation.loss)
        second = text(words.loss) + number(*calculation.loss, Pattern::Loss) +
                 QStringLiteral(" %") + gap;
    second += text(words.period) + QString::number(period) + text(words.days);
    painter.setFont(font(14));
    painter.drawText(QPointF(kFrame.left(), 62), first);
    painter.drawText(QPointF(kFrame.left(), 82), second);
}

void drawGrid(QPainter& painter, const Scale& scale, const Words& words)
{
    painter.setFont(font(12));
    const QFontMetricsF metrics(painter.font());
    // Eleven lines at tenths of the top, with a label on every second one. With a top of 50 the
    // labels are 0, 10, 20, 30, 40 and 50.
    for (int step = 0; step <= 10; ++step) {
        const double percent = scale.top() * step / 10;
        const double y = scale.y(percent);
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(kFrame.left(), y), QPointF(kFrame.right(), y));
        if (step % 2 != 0)
            continue;
        const QString label = QString::number(percent);
        painter.setPen(kTextColour);
        painter.drawText(QPointF(kFrame.left() - 8 - metrics.horizontalAdvance(label),
                                 y + metrics.capHeight() / 2),
                         label);
    }
    painter.save();
    // The axis title is turned a quarter to the left, centred on the frame's height, 22 px from
    // the left edge.
    painter.translate(22, kFrame.center().y());
    painter.rotate(-90);
    const QString title = text(words.severityAxis);
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();
}

void drawArea(QPainter& painter, const Scale& scale, const std::vector<Interval>& intervals)
{
    // An outline of the same colour closes the hairline seams between neighbouring shapes.
    painter.setPen(QPen(QColor::fromRgba(kAreaColour), 0.8));
    // Each interval is filled on its own, from the baseline up along its curve and back down at
    // t2.
    painter.setBrush(QColor::fromRgba(kAreaColour));
    for (const Interval& interval : intervals) {
        QPainterPath area(QPointF(scale.x(interval.t1), scale.y(0)));
        for (const QPointF& point : curvePoints(scale, interval))
            area.lineTo(point);
        area.lineTo(scale.x(interval.t2), scale.y(0));
        area.closeSubpath();
        painter.drawPath(area);
    }
}

void drawCurve(QPainter& painter, const Scale& scale, const std::vector<Interval>& intervals)
{
    if (intervals.empty())
        return;
    QPainterPath curve;
    // All intervals go into one path and only its very first point is a moveTo. The joins between
    // intervals therefore get the round join of one stroke.
    for (const Interval& interval : intervals) {
        for (const QPointF& point : curvePoints(scale, interval)) {
            if (curve.elementCount() == 0)
                curve.moveTo(point);
            else
                curve.lineTo(point);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kCurveColour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve);
}

void drawDateAxis(QPainter& painter, const Scale& scale, const std::vector<Point>& points,
                  const Words& words)
{
    painter.setPen(QPen(kTextColour, 1.2));
    painter.drawLine(kFrame.bottomLeft(), kFrame.bottomRight());
    painter.drawLine(kFrame.bottomLeft(), kFrame.topLeft());
    painter.setFont(font(12));
    const QFontMetricsF metrics(painter.font());
    // Years are shown only when the series' dates do not all share one year.
    const bool withYear = std::any_of(points.begin(), points.end(), [&](const Point& p) {
        return p.date.year != points.front().date.year;
    });
    double freeFrom = -1e9; // labels never overlap: one that would is left out
    for (const Point& point : points) {
        const double x = scale.x(point.day);
        painter.drawLine(QPointF(x, kFrame.bottom()), QPointF(x, kFrame.bottom() + 5));
        const QString label = dateLabel(point.date, withYear);
        const double width = metrics.horizontalAdvance(label);
        // Every point gets its tick, but a label whose left edge falls before freeFrom (the last
        // drawn label's right edge plus 6 px) is left out.
        if (x - width / 2 < freeFrom)
            continue;
        painter.drawText(QPointF(x - width / 2, kFrame.bottom() + 8 + metrics.ascent()), label);
        freeFrom = x + width / 2 + 6;
    }
    const QString title = text(words.dateAxis);
    painter.drawText(
        QPointF(kFrame.center().x() - metrics.horizontalAdvance(title) / 2, kHeight - 18), title);
}

void drawPoints(QPainter& painter, const Scale& scale, const std::vector<Point>& points)
{
    // Smaller points where they stand close, so that the curve stays visible between them.
    double closest = kFrame.width();
    // Example: with the nearest two points 9 px apart the radius is 3. A single point keeps the
    // frame width and gets the largest radius, 4.5.
    for (std::size_t k = 1; k < points.size(); ++k)
        closest = std::min(closest, scale.x(points[k].day) - scale.x(points[k - 1].day));
    const double radius = std::clamp(closest / 3.0, 2.0, 4.5);
    painter.setPen(QPen(Qt::white, radius / 3.0));
    painter.setBrush(kPointColour);
    for (const Point& point : points)
        painter.drawEllipse(QPointF(scale.x(point.day), scale.y(point.severity)), radius, radius);
}

// Everything on the picture, in its 800 × 500 pixels.
void draw(QPainter& painter, const Series& series, const Calculation& calculation, int period,
          const PlotSettings& settings)
{
    const Words& words = wordsOf(settings.language);
    const std::vector<Point> points = pointsOf(series);
    const std::vector<Interval> intervals = intervalsOf(series, points, calculation);
    // The scale must hold both the drawn points and each interval's later severity after the
    // substitutions.
    double highest = 0.0;
    for (const Point& point : points)
        highest = std::max(highest, point.severity);
    for (const Interval& interval : intervals)
        highest = std::max(highest, interval.highest);
    const Scale scale(points.empty() ? 0.0 : points.back().day,
                      settings.scale == PlotScale::Fitted ? fittedTop(highest) : 100.0);

    // The order of the calls is the order of the layers: the area lies under the grid lines, then
    // come the curve and the axes, and the points lie on top.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    drawTitle(painter, series, calculation, period, words);
    drawArea(painter, scale, intervals);
    drawGrid(painter, scale, words);
    drawCurve(painter, scale, intervals);
    drawDateAxis(painter, scale, points, words);
    drawPoints(painter, scale, points);
}

} // namespace

std::vector<PlotFormat> availablePlotFormats()
{
#ifdef BROVIN_PLOT_SVG
    // Only a build with BROVIN_PLOT_SVG offers SVG.
    return {PlotFormat::Svg, PlotFormat::Png, PlotFormat::Pdf};
#else
    return {PlotFormat::Png, PlotFormat::Pdf};
#endif
}

QByteArray drawPlot(const Series& series, const Calculation& calculation, int period,
                    const PlotSettings& settings)
{
    // Each case's braces end its painter (and generator or writer) before buffer.data() is read,
    // so the SVG or PDF document is complete by then.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString title = displayName(series.name());
    const QString description = text(wordsOf(settings.language).description);
    switch (settings.format) {
    // Without BROVIN_PLOT_SVG nothing is written here and the empty buffer comes back, the same
    // sign as a failed drawing.
    case PlotFormat::Svg: {
#ifdef BROVIN_PLOT_SVG
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(kWidth, kHeight));
        generator.setViewBox(QRect(0, 0, kWidth, kHeight));
        generator.setResolution(96); // so that a viewer shows it 800 pixels wide
        // The generator writes the title as it is, without escaping markup characters.
        generator.setTitle(title.toHtmlEscaped());
        generator.setDescription(description);
        QPainter painter(&generator);
        draw(painter, series, calculation, period, settings);
#endif
        break;
    }
    case PlotFormat::Png: {
        QImage image(kWidth * kPngScale, kHeight * kPngScale, QImage::Format_RGB32);
        // 192 dots per inch: printed, the picture has the size it has on a screen.
        image.setDotsPerMeterX(qRound(96 * kPngScale / 0.0254));
        image.setDotsPerMeterY(qRound(96 * kPngScale / 0.0254));
        image.setText(QStringLiteral("Title"), title);
        image.setText(QStringLiteral("Description"), description);
        QPainter painter(&image);
        // The painter is scaled by 2, so draw keeps working in 800 × 500 units. draw fills the
        // white background itself, so the image is not filled first.
        painter.scale(kPngScale, kPngScale);
        draw(painter, series, calculation, period, settings);
        // Painting must end before the image is saved.
        painter.end();
        if (!image.save(&buffer, "PNG"))
            return {};
        break;
    }
    case PlotFormat::Pdf: {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("brovin-calc"));
        // At 96 dots per inch the painter's units are the picture's pixels.
        writer.setResolution(96);
        // One page exactly the picture's size, not the nearest paper size: 800 × 500 pixels
        // at 96 dots per inch.
        writer.setPageSize(QPageSize(QSizeF(kWidth * 72.0 / 96, kHeight * 72.0 / 96),
                                     QPageSize::Point, QString(), QPageSize::ExactMatch));
        // The 800 × 500 pixels become 600 × 375 points, and with no margins the drawing fills the
        // page.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        // An inactive painter means the PDF could not be started, and the empty result reports it.
        if (!painter.isActive())
            return {};
        draw(painter, series, calculation, period, settings);
        break;
    }
    }
    return buffer.data();
}

} // namespace brovin::batch
