#pragma once

#include "input.h"
#include "inputreading.h"
#include "options.h"
#include "plotoutput.h"

#include <memory>
#include <vector>

namespace brovin::batch {

// Exit statuses of brovin-calc.
inline constexpr int kAllCompleted = 0;
inline constexpr int kSomethingInvalid = 1; // some line unreadable or some plot not written
inline constexpr int kUnusable = 2;         // the input cannot be used at all, or a bad option
inline constexpr int kNotAllCompleted = 3;  // every line read, but some series did not complete

// Runs brovin-calc on the files of the options: prepares the plots (when `plots` is given) and
// reads every input before writing anything, then writes the results of the inputs one after
// another. Returns the exit status. An unusable input is reported as one line on
// `diagnostics`, and nothing else is written.
[[nodiscard]] int runBatch(const Options& options, const TextSink& output,
                           const TextSink& diagnostics, PlotOutput* plots = nullptr);

// The same for inputs given otherwise (the options' files are not read).
[[nodiscard]] int runInputs(std::vector<std::unique_ptr<Input>>& inputs, const Options& options,
                            const TextSink& output, const TextSink& diagnostics,
                            PlotOutput* plots = nullptr);

} // namespace brovin::batch
