#pragma once

#include "options.h"
#include "plotoutput.h"
#include "seriesrunner.h"

namespace brovin::batch {

// Exit statuses of brovin-calc.
inline constexpr int kAllRead = 0;
inline constexpr int kSomethingInvalid = 1; // some line unreadable or some plot not written
inline constexpr int kUnusable = 2;         // the input cannot be used at all

// Runs brovin-calc: checks every named file's header and prepares the plots (when `plots` is
// given) before writing anything, then streams the files through a SeriesRunner. Returns the
// exit status. An unusable input is reported as one line on `diagnostics`.
[[nodiscard]] int runBatch(const Options& options, const TextSink& output,
                           const TextSink& diagnostics, PlotOutput* plots = nullptr);

} // namespace brovin::batch
