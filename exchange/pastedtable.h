#pragma once

// A table pasted from a spreadsheet, read as an assessment series: rows by line breaks, cells
// by tabs (or by ";" when no line holds a tab), the date in the first column and the
// severity in the second. A first row that holds no data is a header and is skipped.

#include <QString>
#include <QStringList>

namespace brovin {

struct PastedTable
{
    enum class Outcome {
        Series,      // the rows below
        NoTable,     // nothing that reads as two columns
        TooManyRows, // more rows than the lists can hold
    };

    Outcome outcome = Outcome::NoTable;
    qsizetype rows = 0; // the rows of data found (also when there are too many)
    // What each row of sTx and sX holds after the paste: the cell as the prompts would store
    // it, or the blank entry where the cell was refused.
    QStringList dates;
    QStringList severities;
    // One line for each refused cell, in row order: "учет № 2: дата (32.13)".
    QStringList refused;
};

// The largest number of rows the lists hold.
inline constexpr qsizetype kMostPastedRows = 32767;

[[nodiscard]] PastedTable readPastedTable(const QString& text, int currentYear);

} // namespace brovin
