// brovin-calc's reading: any input is read record by record without a crash; a record read
// without a quoting problem writes back, quoted, to the same fields; and the runner writes one
// well-formed result row for every series, whatever the lines hold.
#include "csvreader.h"
#include "fuzzcheck.h"
#include "seriesrunner.h"

#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

std::string quoted(std::string_view field)
{
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

std::vector<std::string> fieldsOf(const CsvRecord& record)
{
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < record.size(); ++i)
        fields.emplace_back(record.field(i));
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CsvReader reader(text);
    CsvRecord record;
    std::int64_t lastLine = 0;
    while (reader.next(record)) {
        FUZZ_CHECK(record.line() > lastLine);
        lastLine = record.line();
        if (record.problem() != CsvRecord::Problem::None)
            continue;
        const auto fields = fieldsOf(record);
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i)
            line += (i ? "," : "") + quoted(fields[i]);
        CsvReader again(line);
        CsvRecord back;
        FUZZ_CHECK(again.next(back));
        FUZZ_CHECK(back.problem() == CsvRecord::Problem::None && fieldsOf(back) == fields);
    }

    // The same input as the data lines of a file with the three needed columns.
    std::string output;
    std::string diagnostics;
    SeriesRunner runner(
        BatchSettings{52, 2025, size % 2 == 1}, [&](std::string_view s) { output += s; },
        [&](std::string_view s) { diagnostics += s; });
    runner.writeHeader();
    CsvReader lines(text);
    runner.readFile(lines, Columns{3, 0, 1, 2, std::nullopt}, "input.csv");
    runner.flush();

    CsvReader result(output);
    CsvRecord row;
    std::size_t rows = 0;
    while (result.next(row)) {
        FUZZ_CHECK(row.problem() == CsvRecord::Problem::None && row.size() == 8);
        ++rows;
    }
    FUZZ_CHECK(rows >= 1); // the header at least
    return 0;
}
