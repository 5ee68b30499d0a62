#pragma once

#include "calculation.h"
#include "plotfilenames.h"
#include "series.h"

#include <QDir>

#include <optional>
#include <string>

namespace brovin::batch {

// Writes the plot of each completed series into one folder, under a file name made from the
// series name (see PlotFileNames). A file is replaced only once it is written in full.
class SvgPlotWriter
{
public:
    SvgPlotWriter(const QDir& directory, int year);

    // The reason when the file could not be written.
    [[nodiscard]] std::optional<std::string> write(const Series& series,
                                                   const Calculation& calculation);

private:
    QDir directory_;
    int year_;
    PlotFileNames names_;
};

} // namespace brovin::batch
