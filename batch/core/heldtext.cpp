/*
 * Holds result rows in one string and, when that would pass kInMemory, writes all of it to a
 * temporary file, so offsets count across file and memory.
 */
#include "heldtext.h"

namespace brovin::batch {

std::int64_t HeldText::append(std::string_view text)
{
    // A text larger than kInMemory still goes to memory when memory is empty.
    if (m_memory.size() + text.size() > kInMemory && !m_memory.empty()) {
        if (!m_spill)
            m_spill = std::make_unique<TemporaryFile>();
        if (!m_spill->write(m_memory))
            return -1;
        m_spilled += static_cast<std::int64_t>(m_memory.size());
        m_memory.clear();
    }
    const std::int64_t offset = m_spilled + static_cast<std::int64_t>(m_memory.size());
    m_memory.append(text);
    return offset;
}

bool HeldText::copy(std::int64_t offset, std::size_t length, std::string& out)
{
    if (offset < 0)
        return false;
    // Each appended text lies wholly in memory or wholly in the file, since a spill moves all of
    // memory.
    if (offset >= m_spilled) {
        out.append(m_memory, static_cast<std::size_t>(offset - m_spilled), length);
        return true;
    }
    ByteSource& spill = m_spill->bytes();
    // It seeks only when needed, so ranges read in order are one pass.
    if (spill.tell() != offset && !spill.seek(offset))
        return false;
    const std::size_t old = out.size();
    out.resize(old + length);
    std::size_t got = 0;
    while (got < length) {
        const std::size_t count = spill.read(out.data() + old + got, length - got);
        if (count == 0) {
            out.resize(old);
            return false;
        }
        got += count;
    }
    return true;
}

} // namespace brovin::batch
