#pragma once

#include "calculation.h"
#include "series.h"

#include <QByteArray>

namespace brovin::batch {

// The plot of a completed series (see drawPlot) as an SVG picture 800 pixels wide, titled
// with the series name. Only in builds with Qt Svg.
[[nodiscard]] QByteArray svgPlot(const Series& series, const Calculation& calculation, int year);

} // namespace brovin::batch
