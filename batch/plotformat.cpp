/*
 * Lists the plot formats this build can write, with the default first, and converts between each
 * format and its command-line name. Lookups by name only search the formats this build has, so
 * "svg" is not found in a build without SVG support.
 */
#include "plotformat.h"

#include <array>

namespace brovin::batch {

namespace {

#ifdef BROVIN_HAVE_SVG
constexpr std::array kFormats{PlotFormat::Svg, PlotFormat::Png, PlotFormat::Pdf};
#else
constexpr std::array kFormats{PlotFormat::Png, PlotFormat::Pdf};
#endif

} // namespace

std::span<const PlotFormat> plotFormats()
{
    return kFormats;
}

std::string_view nameOf(PlotFormat format)
{
    switch (format) {
    case PlotFormat::Svg:
        return "svg";
    case PlotFormat::Png:
        return "png";
    case PlotFormat::Pdf:
        return "pdf";
    }
    // A value outside the three enumerators falls through to the svg name.
    return "svg";
}

std::optional<PlotFormat> plotFormatNamed(std::string_view name)
{
    for (const PlotFormat format : kFormats)
        if (nameOf(format) == name)
            return format;
    return std::nullopt;
}

// Joins the names with ", " and puts " or " before the last one. With three formats this gives
// "svg, png or pdf", and with two it gives "png or pdf".
std::string plotFormatNames()
{
    std::string names;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0)
            names += i + 1 == kFormats.size() ? " or " : ", ";
        names += nameOf(kFormats[i]);
    }
    return names;
}

} // namespace brovin::batch
