#pragma once

#include "batchsettings.h"
#include "calculation.h"
#include "columns.h"
#include "csvreader.h"
#include "seennames.h"
#include "series.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

// Where output and error reports go: the whole text of one or more lines at a time.
using TextSink = std::function<void(std::string_view)>;

// Draws the plot of a completed series; gives the reason when it could not be written.
using PlotWriter = std::function<std::optional<std::string>(const Series&, const Calculation&)>;

// Reads the data lines of CSV files, gathers the consecutive rows of each series, computes
// each series as the program's calculate button does and writes one result row per series.
// A line that cannot be read is reported with its file and line number and makes its series
// invalid input; the other series are still computed. Only one series is held at a time.
class SeriesRunner
{
public:
    SeriesRunner(const BatchSettings& settings, TextSink output, TextSink diagnostics);

    void setPlotWriter(PlotWriter writer) { m_plot = std::move(writer); }

    void writeHeader();
    // Reads the lines after the header of one file. Series do not continue from one file into
    // the next.
    void readFile(CsvReader& reader, const Columns& columns, std::string_view fileName);
    // Writes out what is still buffered.
    void flush();

    // Some line could not be read, so some series is invalid input.
    [[nodiscard]] bool anyInvalid() const { return m_anyInvalid; }
    // Some plot could not be written.
    [[nodiscard]] bool anyPlotFailed() const { return m_anyPlotFailed; }

private:
    void readRecord(const CsvRecord& record, const Columns& columns);
    void startSeries(std::string_view name, std::int64_t line);
    void finishSeries();
    void readPeriodOf(std::string_view text, std::int64_t line);
    void rejectLine(std::int64_t line, const std::string& reason);
    void report(std::int64_t line, std::string_view text);

    BatchSettings m_settings;
    TextSink m_output;
    TextSink m_diagnostics;
    PlotWriter m_plot;
    std::string m_buffer;
    std::string m_fileName;
    Series m_series;
    bool m_seriesOpen = false;
    SeenNames m_seen;
    bool m_anyInvalid = false;
    bool m_anyPlotFailed = false;
};

} // namespace brovin::batch
