#pragma once

#include <cstddef>
#include <string_view>

namespace brovin::batch {

// How much of a piece of text is well-formed UTF-8: no stray continuation bytes, overlong
// forms, surrogates or code points above U+10FFFF.
struct Utf8Prefix
{
    std::size_t length = 0; // the well-formed start
    // What follows is only the start of a sequence, cut off by the end of the piece: the
    // next piece may complete it.
    bool cut = false;
};
[[nodiscard]] Utf8Prefix wellFormedPrefix(std::string_view text);

} // namespace brovin::batch
