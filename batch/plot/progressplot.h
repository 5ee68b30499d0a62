#pragma once

#include "calculation.h"
#include "plotoutput.h"
#include "series.h"

#include <QByteArray>
#include <QRgb>

#include <vector>

namespace brovin::batch {

// The colour of the area under the curve: one filled shape of it per interval.
inline constexpr QRgb kAreaColour = 0xfff4c9a8;

// The plot formats this build writes; SVG needs Qt Svg, which not every build has.
[[nodiscard]] std::vector<PlotFormat> availablePlotFormats();

// The disease progress curve of a completed series, drawn with QPainter: the assessments as
// points, the logistic curve through each pair of neighbours (with the calculation's own
// substitutions, so the shaded area is the area it computed), the dates along the x axis, the
// severity up the y axis (0 to 100 %, or to a round number above the highest severity), and
// the series name, area, mean rate, loss and period above it, in Russian or English.
// The picture is 800 × 500 pixels at 96 dots per inch (a PNG has twice as many dots, a PDF
// page is that size). Empty when it could not be made. Needs a QGuiApplication for the fonts.
// period: the tuber-formation period the loss was computed with.
[[nodiscard]] QByteArray drawPlot(const Series& series, const Calculation& calculation, int period,
                                  const PlotSettings& settings);

} // namespace brovin::batch
