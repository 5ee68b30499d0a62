#pragma once

#include "calculation.h"
#include "plotfilenames.h"
#include "plotformat.h"
#include "series.h"

#include <QDir>

#include <optional>
#include <string>

namespace brovin::batch {

// Writes the plot of each completed series into one folder, in one format, under a file name
// made from the series name (see PlotFileNames). A file is replaced only once it is written in
// full.
class PlotFileWriter
{
public:
    PlotFileWriter(const QDir& directory, int year, PlotFormat format);

    // The reason when the file could not be written.
    [[nodiscard]] std::optional<std::string> write(const Series& series,
                                                   const Calculation& calculation);

private:
    QDir directory_;
    int year_;
    PlotFormat format_;
    PlotFileNames names_;
};

} // namespace brovin::batch
