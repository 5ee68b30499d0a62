#pragma once

#include "series.h"
#include "seriesresult.h"

#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

enum class PlotFormat { Svg, Png, Pdf };
enum class PlotLanguage { Russian, English };
enum class PlotScale {
    Full,   // 0 to 100 % up the y axis, the same for every plot
    Fitted, // 0 to a round number just above the series' highest severity
};

// The file name extension and --plot-format name of a format: "svg", "png", "pdf".
[[nodiscard]] constexpr std::string_view formatName(PlotFormat format)
{
    switch (format) {
    case PlotFormat::Svg:
        return "svg";
    case PlotFormat::Png:
        return "png";
    case PlotFormat::Pdf:
        return "pdf";
    }
    return {};
}

// How the plots are drawn, as the command line sets it.
struct PlotSettings
{
    PlotFormat format = PlotFormat::Svg;
    PlotLanguage language = PlotLanguage::Russian;
    PlotScale scale = PlotScale::Full;
};

// Where the plots of completed series go. The core draws nothing itself: brovin-calc's plot
// library provides the folder of pictures, and tests may provide their own.
class PlotOutput
{
public:
    virtual ~PlotOutput() = default;

    // Makes the place ready before the first result is written; the reason when it cannot be
    // used.
    [[nodiscard]] virtual std::optional<std::string> prepare() = 0;
    // Writes the plot of one completed series; the reason when it could not be written.
    [[nodiscard]] virtual std::optional<std::string> write(const Series& series,
                                                           const SeriesResult& result) = 0;
};

} // namespace brovin::batch
