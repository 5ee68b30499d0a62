#pragma once

#include "calculation.h"
#include "plotformat.h"
#include "series.h"

#include <QByteArray>

namespace brovin::batch {

// The plot of a completed series (see drawPlot) as a file of this format: an SVG picture or a
// PNG image 800 x 500 pixels, or a one-page PDF of the same size at 96 dots per inch. Empty
// when the file could not be made. Needs a QGuiApplication for the fonts.
[[nodiscard]] QByteArray plotFile(PlotFormat format, const Series& series,
                                  const Calculation& calculation, int year);

} // namespace brovin::batch
