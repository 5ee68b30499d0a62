#pragma once

#include "batchsettings.h"
#include "plotoutput.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brovin::batch {

struct Options
{
    BatchSettings settings;
    ReadingSettings reading;
    std::optional<std::string> plotDirectory;
    PlotSettings plot;
    std::vector<std::string> files; // none: standard input; "-" stands for it too
    bool help = false;
    bool version = false;
};

struct OptionsReading
{
    Options options;
    std::string problem; // why the command line cannot be used; empty when it can
};

// Reads the arguments after the program name. currentYear is the default of --year; formats
// are the plot formats this build writes, the first of them the default.
[[nodiscard]] OptionsReading readOptions(std::span<const std::string_view> arguments,
                                         int currentYear, std::span<const PlotFormat> formats);

// The --help text: English, with a Russian line under each option; it names the plot formats
// of this build.
[[nodiscard]] std::string helpText(std::span<const PlotFormat> formats);

} // namespace brovin::batch
