#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brovin::batch {

// Converts text in a legacy or UTF-16 encoding to UTF-8 through the system's conversion
// library: iconv on Linux and other POSIX systems, the code pages of the Windows API on
// Windows (single- and double-byte code pages there). No table of characters is kept here.
class TextDecoder
{
public:
    // A decoder from the named encoding ("windows-1251", "koi8-r", "UTF-16LE", ...; case does
    // not matter); none when the system knows no encoding of that name.
    [[nodiscard]] static std::unique_ptr<TextDecoder> open(std::string_view encoding);

    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // Converts `input` and appends its UTF-8 to `output`. A character cut off at the end of
    // the input is held back for the next call; `last` says that no input follows. Returns
    // false at the first bytes that are not text of the encoding: `output` then ends with the
    // text before them.
    [[nodiscard]] bool decode(std::string_view input, std::string& output, bool last);

private:
    struct State;
    explicit TextDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

// The name stands for UTF-8 ("UTF-8", "utf8", ...), which needs no conversion, only a check.
[[nodiscard]] bool isUtf8Name(std::string_view encoding);

// UTF-8 or an encoding the system can convert from.
[[nodiscard]] bool isKnownEncoding(std::string_view encoding);

} // namespace brovin::batch
