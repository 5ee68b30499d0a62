#pragma once

#include "batchsettings.h"
#include "plotformat.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brovin::batch {

struct Options
{
    BatchSettings settings;
    std::optional<std::string> plotDirectory;
    PlotFormat plotFormat = plotFormats().front();
    std::vector<std::string> files; // none: standard input; "-" stands for it too
    bool help = false;
};

struct OptionsReading
{
    Options options;
    std::string problem; // why the command line cannot be used; empty when it can
};

// Reads the arguments after the program name; currentYear is the default of --year.
[[nodiscard]] OptionsReading readOptions(std::span<const std::string_view> arguments,
                                         int currentYear);

// The --help text: English, with a Russian line under each option.
[[nodiscard]] std::string_view helpText();

} // namespace brovin::batch
