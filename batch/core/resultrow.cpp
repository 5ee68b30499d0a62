/*
 * Writes the output rows of completed and failed series as CSV text.
 */
#include "resultrow.h"

#include "format.h"

#include <array>
#include <charconv>

namespace brovin::batch {

namespace {

// Without precise, the number is written in the program's pattern. With precise, to_chars writes
// the shortest text that reads back as the same double, which fits in 32 characters. If it fails,
// nothing is appended and the field is left empty.
void appendNumber(std::string& out, double value, Pattern pattern, bool precise)
{
    if (!precise) {
        out += formatNumber(value, pattern);
        return;
    }
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error == std::errc())
        out.append(buffer.data(), end);
}

} // namespace

void appendCsvField(std::string& out, std::string_view text)
{
    // Only a comma, a quote or a line break leads to quoting; ";" and tab are written as they are.
    // For example, a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendResultRow(std::string& out, const Series& series, const SeriesResult& result,
                     bool precise)
{
    appendCsvField(out, series.name());
    out += ',';
    out += std::to_string(series.rows());
    out += ',';
    out += statusText(result.status);
    out += ',';
    const Calculation& calculation = result.calculation;
    // A missing mean rate or loss leaves its field empty, but the comma still follows so the
    // columns stay in place.
    if (result.status == Status::Completed) {
        appendNumber(out, calculation.area, Pattern::Area, precise);
        out += ',';
        if (calculation.meanRate)
            appendNumber(out, *calculation.meanRate, Pattern::Rate, precise);
        out += ',';
        if (calculation.loss)
            appendNumber(out, *calculation.loss, Pattern::Loss, precise);
    } else {
        // Together with the comma after this branch, this leaves area, mean_rate and loss empty.
        out += ",,";
    }
    out += ',';
    if (result.status != Status::InvalidInput) {
        // The rates are joined with ";" so that they all stay in the one rates field.
        for (std::size_t i = 0; i < calculation.rates.size(); ++i) {
            if (i > 0)
                out += ';';
            appendNumber(out, calculation.rates[i], Pattern::Rate, precise);
        }
    }
    out += ',';
    appendCsvField(out, result.message);
    out += ',';
    if (const auto& areas = result.comparability) {
        appendNumber(out, areas->audpc, Pattern::Area, precise);
        out += ',';
        appendNumber(out, areas->raudpc, Pattern::Rate, precise);
        out += ',';
        appendNumber(out, areas->audps, Pattern::Area, precise);
    } else {
        out += ",,";
    }
    out += '\n';
}

} // namespace brovin::batch
