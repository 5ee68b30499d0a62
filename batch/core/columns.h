#pragma once

#include "csvrecord.h"

#include <cstddef>
#include <optional>
#include <string>

namespace brovin::batch {

// Where the columns the calculation needs stand in a file, from its header line.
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
};

// Column names are matched without regard to ASCII case or surrounding blanks; columns with
// other names are ignored.
[[nodiscard]] HeaderReading readHeader(const CsvRecord& header);

} // namespace brovin::batch
