#pragma once

#include "bytesource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brovin::batch {

// Text held back until a run is known to be usable: in memory, and beyond a few megabytes in
// a temporary file, so that memory stays bounded whatever the size of the output.
class HeldText
{
public:
    // Appends the text; where it starts in the held text. -1 when it could not be held (the
    // temporary file could not be written).
    [[nodiscard]] std::int64_t append(std::string_view text);
    // Appends the held text [offset, offset + length) to `out`; false when it cannot be read
    // back. Reading in the order of the offsets is the fastest.
    [[nodiscard]] bool copy(std::int64_t offset, std::size_t length, std::string& out);

private:
    static constexpr std::size_t kInMemory = 8 << 20;

    std::string m_memory;       // the held text from m_spilled on
    std::int64_t m_spilled = 0; // the bytes before, in the temporary file
    std::unique_ptr<TemporaryFile> m_spill;
};

} // namespace brovin::batch
