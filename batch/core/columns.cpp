/*
 * Matches a header line's fields to the four columns the calculation reads, and picks a file's
 * field separator. readHeader asks ColumnNames::matches about every pair of field and column. It
 * refuses a column named by two fields, and it reports how many of series, date and severity it
 * found even when it fails. detectDelimiter reads the first non-blank line with each candidate
 * separator through CsvReader, then ranks the separators by that count. The other helpers only
 * build the text of the failure message.
 */
#include "columns.h"

#include "csvreader.h"
#include "text.h"

#include <algorithm>
#include <vector>

namespace brovin::batch {

namespace {

// Indexed by the value of Column, so the order must follow the enum; columnName and columnNamed
// read it both ways, and columnNamed compares exactly, without folding.
constexpr std::array<std::string_view, kColumnCount> kEnglish = {"series", "date", "severity",
                                                                 "period"};

// The names a column has without --columns, already folded (see foldedName).
const std::vector<std::string_view>& defaultNames(Column column)
{
    static const std::array<std::vector<std::string_view>, kColumnCount> names = {{
        {"series", "серия", "участок", "поле"},
        {"date", "дата"},
        {"severity", "пораженность", "поражение"},
        {"period", "период"},
    }};
    return names[static_cast<std::size_t>(column)];
}

// The names listed when columns are missing: columns are joined by "; " and a column's default
// names by ", ". A --columns name stands quoted and alone in place of its defaults.
std::string acceptedNames(const ColumnNames& names)
{
    std::string text;
    for (std::size_t k = 0; k < kColumnCount; ++k) {
        const auto column = static_cast<Column>(k);
        text += k == 0 ? "" : "; ";
        if (names.given[k]) {
            text += '"' + *names.given[k] + '"';
        } else {
            const auto& defaults = defaultNames(column);
            for (std::size_t i = 0; i < defaults.size(); ++i)
                text += (i == 0 ? "" : ", ") + std::string(defaults[i]);
        }
        if (column == Column::Period)
            text += " (optional)";
    }
    return text;
}

std::string foundNames(const CsvRecord& header)
{
    std::string text;
    for (std::size_t i = 0; i < header.size(); ++i)
        text += (i == 0 ? "\"" : ", \"") + shownInLine(trimmedCell(header.field(i))) + '"';
    return text;
}

} // namespace

std::string_view columnName(Column column)
{
    return kEnglish[static_cast<std::size_t>(column)];
}

std::optional<Column> columnNamed(std::string_view name)
{
    const auto found = std::find(kEnglish.begin(), kEnglish.end(), name);
    if (found == kEnglish.end())
        return std::nullopt;
    return static_cast<Column>(found - kEnglish.begin());
}

bool ColumnNames::matches(Column column, std::string_view headerField) const
{
    const std::string name = foldedName(headerField);
    // A name given with --columns is the only one accepted for its column; the default lists are
    // not consulted.
    if (const auto& own = given[static_cast<std::size_t>(column)])
        return name == foldedName(*own);
    const auto& defaults = defaultNames(column);
    return std::find(defaults.begin(), defaults.end(), name) != defaults.end();
}

HeaderReading readHeader(const CsvRecord& header, const ColumnNames& names)
{
    if (header.problem() != CsvRecord::Problem::None)
        return {std::nullopt,
                "the header line cannot be read: " + std::string(describe(header.problem())), 0};

    std::array<std::optional<std::size_t>, kColumnCount> index;
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (std::size_t k = 0; k < kColumnCount; ++k) {
            if (!names.matches(static_cast<Column>(k), header.field(i)))
                continue;
            if (index[k])
                return {std::nullopt,
                        "the header names the column \"" + std::string(kEnglish[k]) + "\" twice",
                        0};
            index[k] = i;
        }
    }
    // Only series, date and severity are counted and required; period, index 3, is optional.
    // Example: a header naming date and severity gives found 2, so the message says "no column" in
    // the singular.
    const int found = static_cast<int>(std::count_if(index.begin(), index.begin() + 3,
                                                     [](const auto& i) { return i.has_value(); }));
    std::string missing;
    for (std::size_t k = 0; k < 3; ++k)
        if (!index[k])
            missing += (missing.empty() ? "\"" : ", \"") + std::string(kEnglish[k]) + '"';
    if (!missing.empty())
        return {std::nullopt,
                (found == 2 ? "the header has no column " : "the header has no columns ") +
                    missing + "; it has " + foundNames(header) +
                    ". Column names (any case): " + acceptedNames(names) +
                    "; name others with --columns, e.g. --columns severity=NAME",
                found};

    Columns columns;
    columns.count = header.size();
    columns.series = *index[0];
    columns.date = *index[1];
    columns.severity = *index[2];
    columns.period = index[3];
    return {columns, {}, found};
}

// Scores compare the number of columns found first, then the field count, and only a strictly
// higher score replaces the best. Ties therefore go to the earlier separator, and the first trial
// always beats the starting {-1, 0}. Example: "series;date;severity" split by "," or tab is one
// field naming nothing, {0, 1}; split by ";" it scores {3, 3}, so ";" wins.
char detectDelimiter(std::string_view start, const ColumnNames& names)
{
    // The header is the first line that is not blank; a long start is cut for the trials.
    start = start.substr(0, std::min<std::size_t>(start.size(), 1 << 16));
    char best = ',';
    std::pair<int, std::size_t> bestScore{-1, 0};
    for (const char delimiter : {',', ';', '\t'}) {
        CsvReader reader(start, delimiter);
        CsvRecord record;
        while (reader.next(record) && record.isBlankLine()) {
        }
        const HeaderReading reading = readHeader(record, names);
        const std::pair<int, std::size_t> score{reading.found, record.size()};
        if (score > bestScore) {
            best = delimiter;
            bestScore = score;
        }
    }
    return best;
}

} // namespace brovin::batch
