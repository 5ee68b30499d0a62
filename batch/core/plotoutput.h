#pragma once

#include "calculation.h"
#include "series.h"

#include <optional>
#include <string>

namespace brovin::batch {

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
                                                           const Calculation& calculation) = 0;
};

} // namespace brovin::batch
