#pragma once

#include "batchsettings.h"
#include "bytesource.h"
#include "cells.h"
#include "columns.h"
#include "decodedtext.h"
#include "heldtext.h"
#include "input.h"
#include "rowreader.h"
#include "series.h"
#include "seriesresult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brovin::batch {

// Where output and error reports go: the whole text of one or more lines at a time.
using TextSink = std::function<void(std::string_view)>;

// Draws the plot of a completed series; gives the reason when it could not be written.
using PlotWriter = std::function<std::optional<std::string>(const Series&, const SeriesResult&)>;

// What the results of a run came to, for the exit status.
struct RunOutcome
{
    bool anyInvalid = false;      // some line could not be read: some series is invalid input
    bool anyNotCompleted = false; // some series was read but did not complete
    bool anyPlotFailed = false;
};

// One input read through once: its header, then its rows gathered into series by name, in the
// order the series were first seen. A series whose rows stand together is computed as soon as
// they end, and only its result row is kept; when the rows of a series come back after other
// rows, the rows it had are read again from the input and all its rows are kept until the
// input ends. So a file whose series stand together is read once, holding one series at a
// time, and memory grows only with the rows of series that are not together.
// Nothing is written before finish(), so that an input that turns out unusable writes nothing.
class InputReading
{
public:
    // held: where the results wait for finish(), shared by the inputs of a run; plots:
    // finish() draws plots, so the input is kept open to read series again for them.
    InputReading(Input& input, const ReadingSettings& reading, const BatchSettings& settings,
                 HeldText& held, bool plots);
    ~InputReading();
    InputReading(const InputReading&) = delete;
    InputReading& operator=(const InputReading&) = delete;

    // Reads the whole input; the reason when it cannot be used at all.
    [[nodiscard]] std::optional<std::string> read();

    // Appends the result rows to `rows` (calling `flush` when they grow long), writes the
    // reports on standard error, and draws the plots of the completed series.
    void finish(std::string& rows, const std::function<void()>& flush, const TextSink& diagnostics,
                const PlotWriter& plot, RunOutcome& outcome);

private:
    // The rows of a series up to where another series' rows start.
    struct Block
    {
        std::int64_t offset = 0; // of its first record in the text
        std::int64_t end = 0;    // after its last record
        std::int64_t line = 0;
        std::int64_t records = 0;
    };
    struct Slot
    {
        Block first;
        // The rows came back after other rows: all of them are held here, and the series is
        // computed when the input ends.
        std::unique_ptr<Series> rows;
        // Otherwise the result of its one block, held until finish().
        Status status = Status::Completed;
        std::int64_t heldOffset = -1;
        std::size_t heldLength = 0;
    };

    void readRecord(const CsvRecord& record, std::int64_t end);
    void startBlock(std::string_view name, const CsvRecord& record);
    void closeBlock();
    // Reads the block's rows again into `series`, quietly; false when they cannot all be.
    bool readAgain(const Block& block, Series& series);
    void report(std::int64_t line, std::optional<std::size_t> column, std::string_view text,
                std::optional<std::string_view> seriesName);
    [[nodiscard]] std::string reportLine(std::int64_t line, std::optional<std::size_t> column,
                                         std::string_view text,
                                         std::optional<std::string_view> seriesName) const;

    Input& m_input;
    ReadingSettings m_reading;
    BatchSettings m_settings;
    bool m_plots;
    HeldText& m_held;

    std::unique_ptr<ByteSource> m_bytes;
    std::unique_ptr<DecodedText> m_text;
    std::unique_ptr<TemporaryFile> m_copy; // the text, when the input cannot be read again
    char m_delimiter = ',';
    Columns m_columns;
    std::unique_ptr<RowReader> m_rowReader;
    LineReport m_lineReport;

    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> m_ordinals;
    std::vector<Slot> m_slots;
    std::vector<const std::string*> m_names; // by ordinal, the keys of m_ordinals

    // The block being read.
    std::size_t m_current = 0;
    bool m_inBlock = false;
    std::string m_currentName;
    Series* m_series = nullptr;
    Block m_block;
    Series m_scratch; // the rows of a block whose series has not come back

    std::string m_row;
    // The reports for standard error, held like the results, in reading order: of a line, or
    // of a held result (withdrawn when its series comes back), by the series' place.
    static constexpr std::size_t kOfALine = static_cast<std::size_t>(-1);
    std::vector<std::pair<std::size_t, std::string>> m_reports;
};

} // namespace brovin::batch
