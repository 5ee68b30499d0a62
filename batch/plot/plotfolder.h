#pragma once

#include "plotfilenames.h"
#include "plotoutput.h"

#include <QDir>

#include <optional>
#include <string>

namespace brovin::batch {

// Writes the plot of each completed series into one folder, made if missing, under a file name
// made from the series name (see PlotFileNames), in the format of the settings. A file is
// replaced only once it is written in full.
class PlotFolder : public PlotOutput
{
public:
    // folder: as given on the command line.
    PlotFolder(const std::string& folder, const PlotSettings& settings);

    [[nodiscard]] std::optional<std::string> prepare() override;
    [[nodiscard]] std::optional<std::string> write(const Series& series,
                                                   const SeriesResult& result) override;

private:
    std::string m_folder;
    QDir m_directory;
    PlotSettings m_settings;
    PlotFileNames m_names;
};

} // namespace brovin::batch
