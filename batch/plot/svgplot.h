#pragma once

#include "calculation.h"
#include "series.h"

#include <QByteArray>
#include <QRgb>

namespace brovin::batch {

// The colour of the area under the curve: one filled shape of it per interval.
inline constexpr QRgb kAreaColour = 0xfff4c9a8;

// The disease progress curve of a completed series as an SVG picture, drawn with QPainter:
// the assessments as points, the logistic curve through each pair of neighbours (with the
// calculation's own substitutions, so the shaded area is the area it computed), dates along
// the x axis, 0-100 % up the y axis, and the series name, area and loss in the title.
// year: the year of dates written without one. Needs a QGuiApplication for the fonts.
[[nodiscard]] QByteArray svgPlot(const Series& series, const Calculation& calculation, int year);

} // namespace brovin::batch
