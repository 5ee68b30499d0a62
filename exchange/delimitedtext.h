#pragma once

// Rows of cells in a text, as spreadsheets and CSV files write them: records end at a line
// break (CRLF, LF or a lone CR), cells end at the delimiter, and a cell that starts with a
// double quote runs to the closing quote, with doubled quotes standing for one and line
// breaks and delimiters inside kept.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace brovin {

struct DelimitedRecord
{
    QStringList cells;
    qsizetype line = 0;  // the line the record starts on, from 1
    bool quoted = false; // some cell was quoted: "" alone is not an empty line

    // The record is an empty line: no character at all.
    [[nodiscard]] bool isEmptyLine() const
    {
        return !quoted && cells.size() == 1 && cells.first().isEmpty();
    }
};

struct DelimitedText
{
    enum class Fault {
        None,
        StrayQuote,     // a quote inside a cell that does not start with one
        TextAfterQuote, // characters between a closing quote and the end of the cell
        UnclosedQuote,  // the text ends inside a quoted cell
    };

    QList<DelimitedRecord> records;
    Fault fault = Fault::None;
    qsizetype faultLine = 0; // the line of the first fault
};

// Reads every record of text. A quoting fault is noted (the first one) and the cell is read
// as far as it goes: the quote stays in the cell, or the cell runs to the end of the text.
[[nodiscard]] DelimitedText readDelimited(const QString& text, QChar delimiter);

// The same, reading quotes as ordinary characters: every line is one record.
[[nodiscard]] DelimitedText readDelimitedUnquoted(const QString& text, QChar delimiter);

// One cell as a delimited text writes it: quoted when it holds the delimiter, a quote or a
// line break, so that it reads back as it was.
[[nodiscard]] QString quotedCell(const QString& cell, QChar delimiter);

} // namespace brovin
