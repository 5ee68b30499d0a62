#include "utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brovin::batch {

namespace {

// The length of the well-formed sequence starting at text[i], or 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

// The text is the start of a well-formed sequence that the end of the text cuts off: completed
// with the continuation bytes its lead byte allows, it is well-formed.
bool isCutSequence(std::string_view rest)
{
    if (rest.size() >= 4)
        return false;
    for (std::size_t length = rest.size() + 1; length <= 4; ++length) {
        for (const char fill : {'\x80', '\x90', '\xA0'}) {
            std::array<char, 4> padded{};
            std::copy(rest.begin(), rest.end(), padded.begin());
            std::fill(padded.begin() + static_cast<std::ptrdiff_t>(rest.size()),
                      padded.begin() + static_cast<std::ptrdiff_t>(length), fill);
            if (sequenceLength(std::string_view(padded.data(), length), 0) == length)
                return true;
        }
    }
    return false;
}

} // namespace

Utf8Prefix wellFormedPrefix(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII, eight bytes at a time: most of what is read.
        if (i + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(text, i);
        if (length == 0)
            return {i, isCutSequence(text.substr(i))};
        i += length;
    }
    return {i, false};
}

} // namespace brovin::batch
