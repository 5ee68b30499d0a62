/*
 * Draws the disease progress plot onto any QPainter surface of kPlotSize. drawPlot turns the
 * series into Assessments, which hold day offsets from the first readable date and severities
 * clamped to 0–100. It pairs neighbouring Assessments with the calculation's rates to make
 * Intervals, and one Scale maps days and percents into the fixed frame. The helpers share nothing
 * but the painter, yet their order matters: the shaded area is painted before the grid, curve,
 * axes and points so that these stay on top of it.
 */
#include "plotdrawing.h"

#include "conversions.h"
#include "format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brovin::batch {

namespace {

constexpr int kWidth = kPlotSize.width();
constexpr int kHeight = kPlotSize.height();
// The margins leave 72 pixels on the left for the percent labels and the rotated axis title. They
// leave 92 on top for the two title lines and 72 below for the date labels and axis title, so the
// frame is 700 × 336 pixels.
constexpr QRectF kFrame(QPointF(72, 92), QPointF(kWidth - 28, kHeight - 72)); // the plot area

const QColor kCurveColour(0xa3, 0x2a, 0x12);
const QColor kPointColour(0x1f, 0x1f, 0x1f);
const QColor kGridColour(0xdd, 0xdd, 0xdd);
const QColor kTextColour(0x22, 0x22, 0x22);

struct Assessment
{
    double day = 0.0;      // days after the first assessment
    double severity = 0.0; // as written, in percent
    CalendarDate date;
};

// One interval as the calculation computed it: its severities after the substitutions for
// 100 and for equal neighbours, and its rate.
struct Interval
{
    double t1 = 0.0;
    double t2 = 0.0;
    double logit1 = 0.0;
    double rate = 0.0;

    // Logistic share from 0 to 1 at day t. At t = t1 it gives back x1 / kFullSeverity, because
    // logit1 = ln(x1 / (kFullSeverity − x1)). For example, logit1 = 0, rate 0.1 and t − t1 = 10
    // give 1 / (1 + e^−1) ≈ 0.731.
    [[nodiscard]] double share(double t) const
    {
        return 1.0 / (1.0 + std::exp(-(logit1 + rate * (t - t1))));
    }
};

// The size is truncated to whole pixels. The family list is tried in order, so the same picture
// comes out on systems with different fonts installed.
QFont font(double pixelSize, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(static_cast<int>(pixelSize));
    f.setBold(bold);
    return f;
}

// Pads the day range by 3 % of the last day on each side, and by at least half a day, so the end
// points do not sit on the frame edge. With lastDay 40 the padding is 1.2 and the span 42.4, so
// day 0 lands about 19.8 pixels inside the frame. With lastDay 0 the span is 1 and a lone point
// lands in the middle.
class Scale
{
public:
    explicit Scale(double lastDay)
    {
        const double pad = std::max(lastDay * 0.03, 0.5);
        first_ = -pad;
        span_ = lastDay + 2 * pad;
    }
    [[nodiscard]] double x(double day) const
    {
        return kFrame.left() + (day - first_) / span_ * kFrame.width();
    }
    [[nodiscard]] static double y(double percent)
    {
        return kFrame.bottom() - percent / 100.0 * kFrame.height();
    }

private:
    double first_ = 0.0;
    double span_ = 1.0;
};

// Gives day.month, such as 5.7, and appends .year only when the caller asks for it.
QString dateLabel(const CalendarDate& date, bool withYear)
{
    QString text = QString::number(date.day) + u'.' + QString::number(date.month);
    if (withYear)
        text += u'.' + QString::number(date.year);
    return text;
}

// Rows whose date cannot be read are skipped, and the first readable date becomes day 0. Each
// severity is the leading number of its cell, clamped to 0–100 so that every point stays inside
// the frame.
std::vector<Assessment> assessmentsOf(const Series& series, int year)
{
    std::vector<Assessment> points;
    points.reserve(series.rows());
    std::optional<CalendarDate> first;
    for (std::size_t k = 0; k < series.rows(); ++k) {
        const auto date = readDate(series.dates()[k], year);
        if (!date)
            continue; // cannot happen in a completed series
        if (!first)
            first = date;
        points.push_back({static_cast<double>(daysBetween(*first, *date)),
                          std::clamp(leadingNumber(series.severities()[k]), 0.0, 100.0), *date});
    }
    return points;
}

// Stops at whichever runs out first, the point pairs or the rates, so a mismatch drops trailing
// intervals instead of reading past either vector. Only the earlier substituted severity of each
// pair is kept; the curve starts there and the computed rate carries it on.
std::vector<Interval> intervalsOf(const std::vector<Assessment>& points,
                                  const Calculation& calculation)
{
    std::vector<Interval> intervals;
    for (std::size_t k = 0; k + 1 < points.size() && k < calculation.rates.size(); ++k) {
        const double x1 = substituted(points[k].severity, points[k + 1].severity).earlier;
        intervals.push_back({points[k].day, points[k + 1].day, std::log(x1 / (kFullSeverity - x1)),
                             calculation.rates[k]});
    }
    return intervals;
}

// The name is cut with an ellipsis to end 20 pixels short of the right edge. The summary line
// shows the loss only when the calculation has one, and it always shows the series' period.
void drawTitle(QPainter& painter, const Series& series, const Calculation& calculation)
{
    painter.setPen(kTextColour);
    painter.setFont(font(20, true));
    const QString name = plotTitle(series);
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(kFrame.left(), 36),
                     metrics.elidedText(name, Qt::ElideRight, kWidth - kFrame.left() - 20));
    QString summary = QStringLiteral("Площадь под кривой: ") +
                      QString::fromStdString(formatNumber(calculation.area, Pattern::Area));
    if (calculation.loss)
        summary += QStringLiteral("     Потери урожая: ") +
                   QString::fromStdString(formatNumber(*calculation.loss, Pattern::Loss)) +
                   QStringLiteral(" %");
    summary += QStringLiteral("     Период клубнеобразования: ") +
               QString::number(series.period()) + QStringLiteral(" дн.");
    painter.setFont(font(14));
    painter.drawText(QPointF(kFrame.left(), 64), summary);
}

void drawGrid(QPainter& painter)
{
    painter.setFont(font(12));
    const QFontMetricsF metrics(painter.font());
    // Grid lines are drawn every 10 % and labels every 20 %. Each label is right-aligned 8 pixels
    // left of the frame and centred on its line by half the cap height.
    for (int percent = 0; percent <= 100; percent += 10) {
        const double y = Scale::y(percent);
        painter.setPen(QPen(kGridColour, 1));
        painter.drawLine(QPointF(kFrame.left(), y), QPointF(kFrame.right(), y));
        if (percent % 20 != 0)
            continue;
        const QString label = QString::number(percent);
        painter.setPen(kTextColour);
        painter.drawText(QPointF(kFrame.left() - 8 - metrics.horizontalAdvance(label),
                                 y + metrics.capHeight() / 2),
                         label);
    }
    // save and restore undo the translation and rotation, so later helpers draw in plain picture
    // coordinates. The rotated title is centred on the frame's middle height.
    painter.save();
    painter.translate(22, kFrame.center().y());
    painter.rotate(-90);
    const QString title = QStringLiteral("Пораженность ботвы, %");
    painter.drawText(QPointF(-metrics.horizontalAdvance(title) / 2, 0), title);
    painter.restore();
}

// Each interval becomes its own closed shape, running from the baseline up along the sampled curve
// and back down. A sample is taken about every 3 pixels, with 8 to 200 steps, so an interval 150
// pixels wide gets 50 steps.
void drawArea(QPainter& painter, const Scale& scale, const std::vector<Interval>& intervals)
{
    // An outline of the same colour closes the hairline seams between neighbouring shapes.
    painter.setPen(QPen(QColor::fromRgba(kAreaColour), 0.8));
    painter.setBrush(QColor::fromRgba(kAreaColour));
    for (const Interval& interval : intervals) {
        const double width = scale.x(interval.t2) - scale.x(interval.t1);
        const int steps = std::clamp(static_cast<int>(width / 3), 8, 200);
        QPainterPath area(QPointF(scale.x(interval.t1), Scale::y(0)));
        for (int i = 0; i <= steps; ++i) {
            const double t = interval.t1 + (interval.t2 - interval.t1) * i / steps;
            area.lineTo(scale.x(t), Scale::y(100.0 * interval.share(t)));
        }
        area.lineTo(scale.x(interval.t2), Scale::y(0));
        area.closeSubpath();
        painter.drawPath(area);
    }
}

// All intervals go into one path so that the round joins link them. Where one piece ends at a
// different height from where the next begins, the lineTo between the two samples at the shared
// day draws a vertical step.
void drawCurve(QPainter& painter, const Scale& scale, const std::vector<Interval>& intervals)
{
    if (intervals.empty())
        return;
    QPainterPath curve;
    for (const Interval& interval : intervals) {
        const double width = scale.x(interval.t2) - scale.x(interval.t1);
        const int steps = std::clamp(static_cast<int>(width / 3), 8, 200);
        for (int i = 0; i <= steps; ++i) {
            const double t = interval.t1 + (interval.t2 - interval.t1) * i / steps;
            const QPointF point(scale.x(t), Scale::y(100.0 * interval.share(t)));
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

void drawDateAxis(QPainter& painter, const Scale& scale, const std::vector<Assessment>& points)
{
    painter.setPen(QPen(kTextColour, 1.2));
    painter.drawLine(kFrame.bottomLeft(), kFrame.bottomRight());
    painter.drawLine(kFrame.bottomLeft(), kFrame.topLeft());
    painter.setFont(font(12));
    const QFontMetricsF metrics(painter.font());
    // The year is added to every label only when some date's year differs from the first date's
    // year.
    const bool withYear = std::any_of(points.begin(), points.end(), [&](const Assessment& p) {
        return p.date.year != points.front().date.year;
    });
    // freeFrom is the first x a new label may start at: the right edge of the last drawn label
    // plus 6 pixels. A skipped label still gets its tick mark.
    double freeFrom = -1e9; // labels never overlap: one that would is left out
    for (const Assessment& point : points) {
        const double x = scale.x(point.day);
        painter.drawLine(QPointF(x, kFrame.bottom()), QPointF(x, kFrame.bottom() + 5));
        const QString label = dateLabel(point.date, withYear);
        const double width = metrics.horizontalAdvance(label);
        if (x - width / 2 < freeFrom)
            continue;
        painter.drawText(QPointF(x - width / 2, kFrame.bottom() + 8 + metrics.ascent()), label);
        freeFrom = x + width / 2 + 6;
    }
    const QString title = QStringLiteral("Дата учета");
    painter.drawText(
        QPointF(kFrame.center().x() - metrics.horizontalAdvance(title) / 2, kHeight - 18), title);
}

// closest starts at the frame width, so a single point gets the largest radius. The radius is a
// third of the smallest spacing, kept between 2 and 4.5, so points 9 pixels apart get radius 3.
// The white outline is a third of the radius wide.
void drawPoints(QPainter& painter, const Scale& scale, const std::vector<Assessment>& points)
{
    // Smaller points where they stand close, so that the curve stays visible between them.
    double closest = kFrame.width();
    for (std::size_t k = 1; k < points.size(); ++k)
        closest = std::min(closest, scale.x(points[k].day) - scale.x(points[k - 1].day));
    const double radius = std::clamp(closest / 3.0, 2.0, 4.5);
    painter.setPen(QPen(Qt::white, radius / 3.0));
    painter.setBrush(kPointColour);
    for (const Assessment& point : points)
        painter.drawEllipse(QPointF(scale.x(point.day), Scale::y(point.severity)), radius, radius);
}

} // namespace

// The name is read as UTF-8. Each C0 control character and DEL becomes one blank, so the title
// keeps its length.
QString plotTitle(const Series& series)
{
    const std::string& name = series.name();
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return text;
}

void drawPlot(QPainter& painter, const Series& series, const Calculation& calculation, int year)
{
    const std::vector<Assessment> points = assessmentsOf(series, year);
    const std::vector<Interval> intervals = intervalsOf(points, calculation);
    // An empty series still gets a scale, built for day 0, so the title, grid and axes are drawn
    // even with no points.
    const Scale scale(points.empty() ? 0.0 : points.back().day);

    painter.setRenderHint(QPainter::Antialiasing);
    // The whole surface is filled first because a freshly made QImage holds undefined pixels.
    painter.fillRect(QRect(QPoint(0, 0), kPlotSize), Qt::white);
    drawTitle(painter, series, calculation);
    drawArea(painter, scale, intervals);
    drawGrid(painter);
    drawCurve(painter, scale, intervals);
    drawDateAxis(painter, scale, points);
    drawPoints(painter, scale, points);
}

} // namespace brovin::batch
