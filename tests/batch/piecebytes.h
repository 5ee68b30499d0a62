/*
 * A ByteSource that hands out a fixed byte array at most step bytes per read, as a pipe may, so
 * readers see input cut at arbitrary points. It never reports a problem.
 */
#pragma once

#include "bytesource.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

// Gives its bytes `step` at a time, as a pipe may.
class PieceBytes final : public brovin::batch::ByteSource
{
public:
    PieceBytes(const QByteArray& bytes, std::size_t step) : m_bytes(bytes), m_step(step) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        // The smallest of the caller's room, the step and the bytes left. It returns 0 once every
        // byte has been given.
        const std::size_t count =
            std::min({size, m_step, static_cast<std::size_t>(m_bytes.size()) - m_pos});
        std::memcpy(buffer, m_bytes.constData() + m_pos, count);
        m_pos += count;
        return count;
    }
    [[nodiscard]] std::optional<std::string> problem() const override { return std::nullopt; }

private:
    QByteArray m_bytes;
    std::size_t m_step;
    std::size_t m_pos = 0;
};
