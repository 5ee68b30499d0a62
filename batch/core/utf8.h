#pragma once

#include <string>
#include <string_view>

namespace brovin::batch {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points
// above U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view text);

// The text with every byte that is not part of well-formed UTF-8 replaced by U+FFFD, so that
// what is written out is UTF-8 even when the input was not.
[[nodiscard]] std::string withReplacementCharacters(std::string_view text);

} // namespace brovin::batch
