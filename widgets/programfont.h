#pragma once

#include <QFont>

namespace brovin {

// The program's face for every control without a font of its own: Liberation Sans at 8
// points, a free sans-serif with Cyrillic whose letters are as wide as the classic dialog
// font's, so every caption fits its box. Loaded from the installed font files when the
// system's font list lacks it.
[[nodiscard]] QFont programFont();

} // namespace brovin
