#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace brovin::batch {

// The program's arguments after its name, in UTF-8 as the rest of the program reads them. On
// Windows they come from the wide command line: the narrow argv holds only what the ANSI code
// page can, so a file or column name outside it would arrive as question marks.
[[nodiscard]] std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Opens the file whose name is given in UTF-8, as std::fopen does with the same mode (which on
// Windows would read the name in the ANSI code page).
[[nodiscard]] std::FILE* openFile(const std::string& utf8Name, const char* mode);

} // namespace brovin::batch
