/*
 * Runs the batch calculation over the named files, or standard input when none is named. A first
 * pass opens each named file and reads its header, so an unusable input stops the run before any
 * output is written. Then the plot folder is made when one is asked for, and a second pass reopens
 * every input and hands it to one SeriesRunner. The results header is written only once, just
 * before the first input's rows. The exit status comes from the runner's invalid-line and
 * plot-failure flags.
 */
#include "batchrun.h"

#include "plotfilewriter.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace brovin::batch {

namespace {

// A file named "-" means standard input.
constexpr std::string_view kStandardInput = "-";

struct FileCloser
{
    void operator()(std::FILE* file) const
    {
        // Standard input is left open, so a File made from stdin can be dropped like any other.
        if (file != stdin)
            std::fclose(file);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string displayName(std::string_view file)
{
    return file == kStandardInput ? std::string("stdin") : std::string(file);
}

// Opens a named file, or standard input for "-"; the reason in `problem` when it cannot.
File open(const std::string& file, std::string& problem)
{
    if (file == kStandardInput)
        return File(stdin);
    File opened(std::fopen(file.c_str(), "rb"));
    if (!opened)
        problem = displayName(file) + ": " + std::strerror(errno);
    return opened;
}

// Reads the header: the first line that is not blank.
std::optional<Columns> readColumns(CsvReader& reader, const std::string& file, std::string& problem)
{
    CsvRecord record;
    bool found = false;
    // Blank lines before the header are skipped. The loop ends at the first non-blank record, or
    // when the reader has nothing more.
    while (reader.next(record)) {
        if (!record.isBlankLine()) {
            found = true;
            break;
        }
    }
    // A read failure is checked before emptiness, so an input that fails before any line is
    // reported as unreadable, not as empty.
    if (reader.failed()) {
        problem = displayName(file) + ": cannot be read: " + std::strerror(reader.error());
        return std::nullopt;
    }
    if (!found) {
        problem = displayName(file) + ": no header line (the input is empty)";
        return std::nullopt;
    }
    HeaderReading header = readHeader(record);
    if (!header.columns)
        problem = displayName(file) + ":" + std::to_string(record.line()) + ": " + header.problem;
    return header.columns;
}

} // namespace

int runBatch(const Options& options, const TextSink& output, const TextSink& diagnostics)
{
    const auto unusable = [&](const std::string& reason) {
        diagnostics("brovin-calc: " + reason + "\n");
        return kUnusable;
    };
    const std::vector<std::string> files =
        options.files.empty() ? std::vector<std::string>{std::string(kStandardInput)}
                              : options.files;

    // Everything that can make the run useless is checked before the first line of output.
    std::string problem;
    for (const std::string& file : files) {
        if (file == kStandardInput)
            continue; // read once only, so checked when its turn comes
        // The file is closed again at the end of this iteration; the second pass opens it afresh.
        File opened = open(file, problem);
        if (!opened)
            return unusable(problem);
        CsvReader reader(opened.get());
        if (!readColumns(reader, file, problem))
            return unusable(problem);
    }
    std::optional<PlotFileWriter> plots;
    if (options.plotDirectory) {
        const QString path = QString::fromStdString(*options.plotDirectory);
        // mkpath succeeds also when the folder already exists.
        if (!QDir().mkpath(path))
            return unusable(*options.plotDirectory + ": the plot folder cannot be made");
        plots.emplace(QDir(path), options.settings.year, options.plotFormat);
    }

    SeriesRunner runner(options.settings, output, diagnostics);
    if (plots)
        runner.setPlotWriter([&plots](const Series& series, const Calculation& calculation) {
            return plots->write(series, calculation);
        });
    bool headerWritten = false;
    for (const std::string& file : files) {
        File opened = open(file, problem);
        if (!opened) {
            // Rows already produced for earlier inputs are written before the failure is reported.
            // This can happen for standard input, which the first pass does not check, or for a
            // file that changed between the passes.
            runner.flush();
            return unusable(problem);
        }
        CsvReader reader(opened.get());
        const auto columns = readColumns(reader, file, problem);
        if (!columns) {
            runner.flush();
            return unusable(problem);
        }
        // The header waits for the first input's columns, so an input that fails before them
        // writes nothing.
        if (!headerWritten) {
            runner.writeHeader();
            headerWritten = true;
        }
        runner.readFile(reader, *columns, displayName(file));
    }
    runner.flush();
    return runner.anyInvalid() || runner.anyPlotFailed() ? kSomethingInvalid : kAllRead;
}

} // namespace brovin::batch
