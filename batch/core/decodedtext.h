#pragma once

#include "bytesource.h"
#include "textencoding.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

// The text of an input as UTF-8, for the CSV reader. A byte order mark decides the encoding
// (UTF-8, UTF-16 little or big endian); without one the text is in the encoding named with
// --encoding, or else in UTF-8. UTF-8 is checked, other encodings are converted. Reading stops
// at the first bytes that are not text of the encoding, and problem() says so.
class DecodedText final : public ByteSource
{
public:
    // encoding: as given with --encoding; empty for UTF-8. It must be known (isKnownEncoding).
    DecodedText(ByteSource& bytes, std::string encoding);

    // The first piece of the text, with at least its first line unless that is very long,
    // which read() then gives again: it finds the encoding.
    [[nodiscard]] std::string_view peek();
    // The text is converted from another encoding, not only checked. Known after peek().
    [[nodiscard]] bool converts() const { return m_decoder != nullptr; }
    // The encoding read, for messages: "UTF-8", "UTF-16LE", or the name given.
    [[nodiscard]] const std::string& encodingName() const { return m_encodingName; }
    // The bytes of the byte order mark before the text, if there is one.
    [[nodiscard]] std::int64_t skipped() const { return m_skipped; }
    // From now on every piece read is also written into `copy`.
    void copyTo(TemporaryFile* copy) { m_copy = copy; }

    std::size_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] std::optional<std::string> problem() const override { return m_problem; }
    // Reading stopped at bytes that are not text of the encoding (not at a failure to read).
    [[nodiscard]] bool stoppedAtBadText() const { return m_badText; }

private:
    // Reads the start, finds the encoding and makes the first piece of text.
    void start();
    // Makes text of raw bytes (behind what is held), ending the reading when they are the last
    // or are not text of the encoding.
    void takeText(std::string& raw, bool last);
    void stopAtBadText();
    // Reads the next bytes into `into` (replacing what it held); how many, 0 at the end.
    std::size_t readPiece(std::string& into);

    ByteSource& m_bytes;
    std::string m_encoding;
    std::string m_encodingName;
    std::unique_ptr<TextDecoder> m_decoder;
    std::unique_ptr<char[]> m_piece; // where bytes read aside are read
    std::string m_raw;               // bytes read aside, to be converted
    std::string m_cut;  // the start of a UTF-8 sequence that the last piece read cut off
    std::string m_text; // text not yet given, from m_textPos on
    std::size_t m_textPos = 0;
    TemporaryFile* m_copy = nullptr;
    std::optional<std::string> m_problem;
    std::int64_t m_skipped = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_badText = false;
};

} // namespace brovin::batch
