#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brovin::batch {

// The file formats of the plots. SVG needs Qt Svg, which not every build has (the Windows
// build has none); PNG and PDF come with Qt Gui and are always there.
enum class PlotFormat { Svg, Png, Pdf };

// The formats this build writes, the default first.
[[nodiscard]] std::span<const PlotFormat> plotFormats();

// The format's name on the command line, which is also its file name extension: "svg", ...
[[nodiscard]] std::string_view nameOf(PlotFormat format);

// The format of that name, among those this build writes.
[[nodiscard]] std::optional<PlotFormat> plotFormatNamed(std::string_view name);

// "svg, png or pdf": the names this build knows, for messages.
[[nodiscard]] std::string plotFormatNames();

} // namespace brovin::batch
