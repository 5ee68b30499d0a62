#pragma once

#include "csvrecord.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

// The columns the calculation reads.
enum class Column { Series, Date, Severity, Period };
inline constexpr std::size_t kColumnCount = 4;

// The English name of a column, as --columns names it: "series", "date", ...
[[nodiscard]] std::string_view columnName(Column column);
// The column of an English name; none for another text.
[[nodiscard]] std::optional<Column> columnNamed(std::string_view name);

// The header names a column may have. By default its English name or a Russian one, in any
// case (series: серия, участок or поле; date: дата; severity: пораженность or поражение;
// period: период); a name given with --columns replaces them for its column.
struct ColumnNames
{
    std::array<std::optional<std::string>, kColumnCount> given;

    [[nodiscard]] bool matches(Column column, std::string_view headerField) const;
};

// Where the columns stand in a file, from its header line.
struct Columns
{
    std::size_t count = 0; // fields in the header: every line must have as many
    std::size_t series = 0;
    std::size_t date = 0;
    std::size_t severity = 0;
    std::optional<std::size_t> period;
};

struct HeaderReading
{
    std::optional<Columns> columns;
    std::string problem; // why the header cannot be used, when there are no columns
    int found = 0;       // how many of the columns the header names
};

// Columns with other names are ignored.
[[nodiscard]] HeaderReading readHeader(const CsvRecord& header, const ColumnNames& names);

// The field separator of a file whose text starts with `start`: the one of ",", ";" and tab
// that makes the first line name the most columns, then the one that splits it into the most
// fields, then ",".
[[nodiscard]] char detectDelimiter(std::string_view start, const ColumnNames& names);

} // namespace brovin::batch
