#include "resultrow.h"

#include "format.h"
#include "utf8.h"

#include <array>
#include <charconv>

namespace brovin::batch {

namespace {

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

void appendName(std::string& out, const Series& series)
{
    if (isValidUtf8(series.name()))
        appendCsvField(out, series.name());
    else
        appendCsvField(out, withReplacementCharacters(series.name()));
}

} // namespace

std::string_view statusText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed:
        return "completed";
    case Outcome::Incomplete:
        return "incomplete";
    case Outcome::DateError:
        return "date-error";
    case Outcome::OrderError:
        return "order-error";
    }
    return {};
}

void appendCsvField(std::string& out, std::string_view text)
{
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

void appendResultRow(std::string& out, const Series& series, const Calculation& calculation,
                     bool precise)
{
    appendName(out, series);
    out += ',';
    out += std::to_string(series.rows());
    out += ',';
    out += statusText(calculation.outcome);
    out += ',';
    if (calculation.outcome == Outcome::Completed) {
        appendNumber(out, calculation.area, Pattern::Area, precise);
        out += ',';
        if (calculation.meanRate)
            appendNumber(out, *calculation.meanRate, Pattern::Rate, precise);
        out += ',';
        if (calculation.loss)
            appendNumber(out, *calculation.loss, Pattern::Loss, precise);
    } else {
        out += ",,";
    }
    out += ',';
    for (std::size_t i = 0; i < calculation.rates.size(); ++i) {
        if (i > 0)
            out += ';';
        appendNumber(out, calculation.rates[i], Pattern::Rate, precise);
    }
    out += ',';
    if (const auto message = messageFor(calculation))
        appendCsvField(out, *message);
    out += '\n';
}

void appendInvalidRow(std::string& out, const Series& series)
{
    appendName(out, series);
    out += ',';
    out += std::to_string(series.rows());
    out += ",invalid-input,,,,,";
    appendCsvField(out, series.problem());
    out += '\n';
}

} // namespace brovin::batch
