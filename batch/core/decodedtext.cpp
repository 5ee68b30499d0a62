/*
 * Turns a byte source into UTF-8 text for the CSV reader. start() reads enough bytes to spot a
 * byte order mark, settles the encoding and opens a TextDecoder for anything but UTF-8. takeText()
 * then either converts raw pieces or keeps their well-formed UTF-8 prefix, holding a cut-off tail
 * in m_cut for the next piece. read() first gives the text already made, then reads UTF-8 straight
 * into the caller's buffer and checks it there.
 */
#include "decodedtext.h"

#include "utf8.h"

#include <algorithm>
#include <cstring>

namespace brovin::batch {

namespace {

constexpr std::size_t kPiece = 1 << 16; // read at a time to convert, or to look at the start

struct ByteOrderMark
{
    std::string_view bytes;
    std::string_view encoding;
};
constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", "UTF-8"},
    {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},
};

} // namespace

DecodedText::DecodedText(ByteSource& bytes, std::string encoding)
    : m_bytes(bytes), m_encoding(std::move(encoding))
{
}

std::string_view DecodedText::peek()
{
    if (!m_started)
        start();
    // At least the first line, unless it is very long.
    while (!m_ended && m_text.size() - m_textPos < kPiece &&
           m_text.find('\n', m_textPos) == std::string::npos) {
        // The tail that the previous piece cut off goes in front of the new bytes, so the UTF-8
        // check sees each sequence whole; a decoder is given the raw piece alone.
        const std::size_t got = readPiece(m_raw);
        if (m_decoder == nullptr) {
            m_raw.insert(0, m_cut);
            m_cut.clear();
        }
        // A zero-byte read marks the last piece, and takeText then ends the reading.
        takeText(m_raw, got == 0);
    }
    return std::string_view(m_text).substr(m_textPos);
}

std::size_t DecodedText::readPiece(std::string& into)
{
    if (!m_piece)
        m_piece.reset(new char[kPiece]);
    const std::size_t got = m_bytes.read(m_piece.get(), kPiece);
    into.assign(m_piece.get(), got);
    return got;
}

void DecodedText::stopAtBadText()
{
    m_problem = "not " + m_encodingName + " text";
    m_badText = true;
    m_ended = true;
}

void DecodedText::start()
{
    m_started = true;
    // Enough bytes to see a byte order mark, also from a pipe that gives a few at a time.
    std::string raw;
    bool ended = false;
    while (raw.size() < 3 && !ended) {
        std::string piece;
        // A zero-byte read ends the loop, and the flag is passed on, so an input of one or two
        // bytes still ends the reading.
        ended = readPiece(piece) == 0;
        raw += piece;
    }
    std::string encoding = m_encoding;
    for (const ByteOrderMark& mark : kMarks) {
        if (std::string_view(raw).starts_with(mark.bytes)) {
            raw.erase(0, mark.bytes.size());
            // The text's offsets start after the mark; this count lets a later reading of the file
            // seek past it.
            m_skipped = static_cast<std::int64_t>(mark.bytes.size());
            encoding = mark.encoding;
            break;
        }
    }
    // An empty name or any spelling of UTF-8 means the text is checked, not converted.
    m_encodingName = encoding.empty() || isUtf8Name(encoding) ? "UTF-8" : encoding;
    if (m_encodingName != "UTF-8") {
        m_decoder = TextDecoder::open(encoding);
        if (m_decoder == nullptr) {
            // m_badText stays false: the reading ends with a problem, but not at bad bytes.
            m_problem = "the encoding " + m_encodingName + " cannot be read on this system";
            m_ended = true;
            return;
        }
    }
    takeText(raw, ended);
}

void DecodedText::takeText(std::string& raw, bool last)
{
    if (last) {
        m_ended = true;
        // A read failure on the last piece wins: its bytes are not turned into text, and the
        // problem is the source's own.
        if (const auto problem = m_bytes.problem()) {
            m_problem = problem;
            return;
        }
    }
    if (m_decoder != nullptr) {
        if (!m_decoder->decode(raw, m_text, last))
            stopAtBadText();
        return;
    }
    const Utf8Prefix prefix = wellFormedPrefix(raw);
    m_text.append(raw, 0, prefix.length);
    m_cut.assign(raw, prefix.length);
    // A cut tail is fine in mid-input but not in the last piece. Example: raw ends with two bytes
    // of a three-byte sequence, prefix.cut is true, and those two bytes wait in m_cut.
    if (prefix.length < raw.size() && (!prefix.cut || last))
        stopAtBadText();
}

std::size_t DecodedText::read(char* buffer, std::size_t size)
{
    if (!m_started)
        start();
    std::size_t count = 0;
    for (;;) {
        // Text made earlier by start(), peek() or a decoder is given first, up to `size` bytes.
        if (m_textPos < m_text.size()) {
            count = std::min(size, m_text.size() - m_textPos);
            std::memcpy(buffer, m_text.data() + m_textPos, count);
            m_textPos += count;
            break;
        }
        m_text.clear();
        m_textPos = 0;
        if (m_ended)
            return 0;
        if (m_decoder != nullptr) {
            takeText(m_raw, readPiece(m_raw) == 0);
            continue;
        }
        // UTF-8 is read straight into the caller's buffer and checked there, behind the
        // start of a sequence the last piece cut off.
        if (size <= m_cut.size() + 4) { // a buffer too small to read into: read aside
            // The piece becomes text in m_text, and the next turn of the loop copies out of it.
            const std::size_t got = readPiece(m_raw);
            m_raw.insert(0, m_cut);
            m_cut.clear();
            takeText(m_raw, got == 0);
            continue;
        }
        // Since size > m_cut.size() + 4, at least five fresh bytes fit behind the cut tail.
        std::memcpy(buffer, m_cut.data(), m_cut.size());
        const std::size_t got = m_bytes.read(buffer + m_cut.size(), size - m_cut.size());
        const std::size_t have = m_cut.size() + got;
        m_cut.clear();
        // Only the cut tail may be left: takeText ends the reading, at bad text when the tail is
        // not empty.
        if (got == 0) {
            std::string rest(buffer, have);
            takeText(rest, true);
            continue;
        }
        const Utf8Prefix prefix = wellFormedPrefix(std::string_view(buffer, have));
        // The bytes are more than a cut tail: the good prefix is still given, and then the reading
        // ends.
        if (prefix.length < have && !prefix.cut) {
            stopAtBadText();
            count = prefix.length;
            break;
        }
        // When the whole read is a cut tail, count is 0 and the loop reads again, because
        // returning 0 would mean the end.
        m_cut.assign(buffer + prefix.length, have - prefix.length);
        count = prefix.length;
        if (count > 0)
            break;
    }
    // The copy gets exactly the bytes given, so offsets in it match the text offsets the CSV
    // reader counts.
    if (m_copy != nullptr && count > 0 && !m_copy->write(std::string_view(buffer, count))) {
        m_problem = "a copy of the input cannot be written to a temporary file";
        // A copy failure is not bad text, so the caller reports it without a line number.
        m_badText = false;
        m_ended = true;
        m_text.clear();
        m_textPos = 0;
        return 0;
    }
    return count;
}

} // namespace brovin::batch
