#pragma once

#include "plotfilenames.h"
#include "plotoutput.h"

#include <QDir>

#include <optional>
#include <string>

namespace brovin::batch {

// Writes the plot of each completed series into one folder, made if missing, under a file name
// made from the series name (see PlotFileNames). A file is replaced only once it is written in
// full.
class SvgPlotWriter : public PlotOutput
{
public:
    // folder: as given on the command line; year: the year of dates written without one.
    SvgPlotWriter(const std::string& folder, int year);

    [[nodiscard]] std::optional<std::string> prepare() override;
    [[nodiscard]] std::optional<std::string> write(const Series& series,
                                                   const Calculation& calculation) override;

private:
    std::string m_folder;
    QDir m_directory;
    int m_year;
    PlotFileNames m_names;
};

} // namespace brovin::batch
