#pragma once

#include "calculation.h"
#include "series.h"

#include <QRgb>
#include <QSize>
#include <QString>

class QPainter;

namespace brovin::batch {

// The plot's size in pixels at 96 dots per inch, whatever the file format.
inline constexpr QSize kPlotSize(800, 500);

// The colour of the area under the curve: one filled shape of it per interval.
inline constexpr QRgb kAreaColour = 0xfff4c9a8;

// The disease progress curve of a completed series, drawn with QPainter on a surface of
// kPlotSize: the assessments as points, the logistic curve through each pair of neighbours
// (with the calculation's own substitutions, so the shaded area is the area it computed),
// dates along the x axis, 0-100 % up the y axis, and the series name, area and loss in the
// title. year: the year of dates written without one. Needs a QGuiApplication for the fonts.
void drawPlot(QPainter& painter, const Series& series, const Calculation& calculation, int year);

// The series name as the plot shows it: control characters, which neither XML 1.0 nor a
// title line can hold, become blanks.
[[nodiscard]] QString plotTitle(const Series& series);

} // namespace brovin::batch
