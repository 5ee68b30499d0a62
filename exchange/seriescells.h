#pragma once

// The checks a date or severity coming from a table or a file passes before it is written into
// sTx or sX: those of the date and severity prompts, so that the lists hold only what the
// prompts would have stored.

#include <QString>

#include <optional>

namespace brovin {

// The blank entry: a row that has not been entered yet.
inline const QString kBlankEntry = QStringLiteral(" ");

// The date as the date prompt stores it (the text as written), when it passes the date test.
[[nodiscard]] std::optional<QString> acceptedDate(const QString& cell, int currentYear);

// The severity as the severity prompt stores it: the text as written, or "0.01" for a value
// of 0. None for a value outside 0..100, and for a cell that holds no number at all (which
// the prompt would read as 0: a spreadsheet's "н/д" is no severity of 0).
[[nodiscard]] std::optional<QString> acceptedSeverity(const QString& cell);

// The line that names a refused cell in a message: where, what, and the text as given,
// "учет № 2: дата (32.13)".
[[nodiscard]] QString refusedDateLine(const QString& where, const QString& text);
[[nodiscard]] QString refusedSeverityLine(const QString& where, const QString& text);

// A message: its first line, then the lines, at most kMostListedLines of them and a line
// telling how many more there are.
inline constexpr int kMostListedLines = 20;
[[nodiscard]] QString listingMessage(const QString& first, const QStringList& lines);

} // namespace brovin
