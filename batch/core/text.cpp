/*
 * Text helpers that work on UTF-8 bytes without decoding whole strings. trimmedCell strips blanks,
 * tabs and two no-break spaces from both ends. foldedName lowers Latin and Cyrillic letters so
 * column names compare alike, and shownInLine turns control bytes into blanks for messages.
 */
#include "text.h"

namespace brovin::batch {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

void appendUtf8(std::string& out, char32_t c)
{
    // Writes a code point as one to four UTF-8 bytes; for example, U+0435 becomes D0 B5.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The lower-case letter of the two alphabets a column name is written in.
char32_t folded(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    // The Cyrillic capitals А to Я lie 32 below а to я, so one offset maps them. Ё and ё lie
    // outside those ranges and are handled on their own.
    if (c >= U'А' && c <= U'Я')
        return c - U'А' + U'а';
    if (c == U'Ё' || c == U'ё')
        return U'е';
    return c;
}

} // namespace

std::string_view trimmedCell(std::string_view text)
{
    // Byte by byte: most cells have nothing around them, and are returned at the first test.
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        const auto last = static_cast<unsigned char>(text.back());
        // Blanks and tabs cost one byte compare at each end. A no-break space is checked only when
        // the end byte could start or finish one.
        if (first == ' ' || first == '\t') {
            text.remove_prefix(1);
        } else if (last == ' ' || last == '\t') {
            text.remove_suffix(1);
        } else if (first == 0xC2 && text.starts_with(kNoBreakSpace)) {
            text.remove_prefix(kNoBreakSpace.size());
        } else if (first == 0xE2 && text.starts_with(kNarrowNoBreakSpace)) {
            text.remove_prefix(kNarrowNoBreakSpace.size());
        } else if (last == 0xA0 && text.ends_with(kNoBreakSpace)) {
            text.remove_suffix(kNoBreakSpace.size());
        } else if (last == 0xAF && text.ends_with(kNarrowNoBreakSpace)) {
            text.remove_suffix(kNarrowNoBreakSpace.size());
        } else {
            break;
        }
    }
    return text;
}

std::string shownInLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

std::string foldedName(std::string_view text)
{
    text = trimmedCell(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only two-byte sequences hold letters that change; everything else is copied.
        if (byte >= 0xC0 && byte < 0xE0 && i + 1 < text.size()) {
            const char32_t c =
                (char32_t{byte} & 0x1F) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            appendUtf8(out, folded(c));
            i += 2;
        } else {
            // ASCII bytes are folded one by one. Lead bytes of three- and four-byte sequences and
            // their continuation bytes are copied as they are.
            out += byte < 0x80 ? static_cast<char>(folded(byte)) : text[i];
            ++i;
        }
    }
    return out;
}

} // namespace brovin::batch
