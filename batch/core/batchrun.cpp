/*
 * Turns file names into inputs, with "-" for standard input when none is given, and runs them in
 * two phases. First every input is read and checked, and its results are held, before anything is
 * written. Then each reading writes its rows into one buffer that starts with the results header
 * and is passed to `output` by flush.
 */
#include "batchrun.h"

#include "heldtext.h"
#include "resultrow.h"

namespace brovin::batch {

int runBatch(const Options& options, const TextSink& output, const TextSink& diagnostics,
             PlotOutput* plots)
{
    std::vector<std::unique_ptr<Input>> inputs;
    for (const std::string& file : options.files)
        inputs.push_back(std::make_unique<FileInput>(file));
    if (inputs.empty())
        inputs.push_back(std::make_unique<FileInput>("-"));
    return runInputs(inputs, options, output, diagnostics, plots);
}

int runInputs(std::vector<std::unique_ptr<Input>>& inputs, const Options& options,
              const TextSink& output, const TextSink& diagnostics, PlotOutput* plots)
{
    const auto unusable = [&](const std::string& reason) {
        diagnostics("brovin-calc: " + reason + "\n");
        return kUnusable;
    };
    if (plots) {
        // Plot preparation is checked before any input is read.
        if (const auto reason = plots->prepare())
            return unusable(*reason);
    }

    // Everything that can make the run useless is found before the first line of output.
    HeldText held;
    std::vector<std::unique_ptr<InputReading>> readings;
    for (const auto& input : inputs) {
        auto reading = std::make_unique<InputReading>(*input, options.reading, options.settings,
                                                      held, plots != nullptr);
        if (const auto problem = reading->read())
            return unusable(*problem);
        readings.push_back(std::move(reading));
    }

    PlotWriter plot;
    if (plots)
        plot = [plots](const Series& series, const SeriesResult& result) {
            return plots->write(series, result);
        };
    std::string rows(kResultHeader);
    const auto flush = [&] {
        output(rows);
        rows.clear();
    };
    RunOutcome outcome;
    for (auto& reading : readings) {
        reading->finish(rows, flush, diagnostics, plot, outcome);
        // Each reading is released as soon as its rows are written.
        reading.reset(); // its held results and rows are no longer needed
    }
    if (!rows.empty())
        flush();
    // Invalid lines or failed plots outrank incomplete series. A run with both exits with
    // kSomethingInvalid, not kNotAllCompleted.
    if (outcome.anyInvalid || outcome.anyPlotFailed)
        return kSomethingInvalid;
    return outcome.anyNotCompleted ? kNotAllCompleted : kAllCompleted;
}

} // namespace brovin::batch
