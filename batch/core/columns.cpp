#include "columns.h"

#include "text.h"

#include <array>
#include <utility>

namespace brovin::batch {

namespace {

bool sameName(std::string_view text, std::string_view name)
{
    text = trimmed(text);
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i])
            return false;
    }
    return true;
}

} // namespace

HeaderReading readHeader(const CsvRecord& header)
{
    if (header.problem() != CsvRecord::Problem::None)
        return {std::nullopt,
                "the header line cannot be read: " + std::string(describe(header.problem()))};

    struct Wanted
    {
        std::string_view name;
        std::optional<std::size_t> index;
    };
    std::array<Wanted, 4> wanted{{{"series", {}}, {"date", {}}, {"severity", {}}, {"period", {}}}};
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (Wanted& column : wanted) {
            if (!sameName(header.field(i), column.name))
                continue;
            if (column.index)
                return {std::nullopt,
                        "the header names the column \"" + std::string(column.name) + "\" twice"};
            column.index = i;
        }
    }
    std::string missing;
    int missingCount = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (wanted[k].index)
            continue;
        missing += missing.empty() ? "\"" : ", \"";
        missing += wanted[k].name;
        missing += '"';
        ++missingCount;
    }
    // Spreadsheets set to Russian write ";" between fields: say so rather than list columns.
    if (missingCount > 0 && header.size() == 1 &&
        header.field(0).find(';') != std::string_view::npos)
        return {std::nullopt, "the header has no commas: fields must be separated by commas, "
                              "not semicolons"};
    if (missingCount > 0)
        return {std::nullopt,
                (missingCount == 1 ? "the header has no column " : "the header has no columns ") +
                    missing + " (it needs series, date and severity)"};

    Columns columns;
    columns.count = header.size();
    columns.series = *wanted[0].index;
    columns.date = *wanted[1].index;
    columns.severity = *wanted[2].index;
    columns.period = wanted[3].index;
    return {columns, {}};
}

} // namespace brovin::batch
