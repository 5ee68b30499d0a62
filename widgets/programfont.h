#pragma once

#include <QFont>
#include <QStringList>

namespace brovin {

// The program's face for every control without a font of its own, at 8 points.
// On Windows: MS Sans Serif, the classic dialog font, where the system has it; else Microsoft
// Sans Serif, its TrueType twin with the same letter widths; else Liberation Sans (Wine shows
// the host's fonts but has neither of the two); else the system's dialog font.
// Elsewhere: Liberation Sans, a free sans-serif with Cyrillic whose letters are as wide as
// the classic dialog font's, so every caption fits its box; loaded from the installed font
// files when the system's font list lacks it.
[[nodiscard]] QFont programFont();

// The family asked for on Windows, given the families the system lists.
[[nodiscard]] QString windowsProgramFamily(const QStringList& installed);

} // namespace brovin
