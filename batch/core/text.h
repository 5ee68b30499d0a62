#pragma once

#include <string>
#include <string_view>

namespace brovin::batch {

// The text of a cell without the blanks around it: blanks, tabs, and the no-break spaces
// (U+00A0, U+202F) that spreadsheets write before a unit.
[[nodiscard]] std::string_view trimmedCell(std::string_view text);

// A column name as it is compared: trimmed, Latin and Cyrillic letters in lower case, and
// "ё" as "е", so that "Серия", "СЕРИЯ" and "серия" are one name, as are "Поражённость" and
// "пораженность". Other characters are kept as they are.
[[nodiscard]] std::string foldedName(std::string_view text);

// The text as it can stand inside a one-line message: control characters (line breaks, tabs)
// become blanks.
[[nodiscard]] std::string shownInLine(std::string_view text);

} // namespace brovin::batch
