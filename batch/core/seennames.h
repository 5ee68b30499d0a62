#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brovin::batch {

// The series names met so far in one file, to notice a series whose rows are not together.
// Only a 64-bit hash of each name is kept (8 to 16 bytes a series), so that memory stays
// small for files with very many series; a false alarm would need two names with the same
// 64-bit hash.
class SeenNames
{
public:
    // Adds the name; false when it was there already.
    bool insert(std::string_view name);
    void clear();

private:
    void grow();
    bool insertHash(std::uint64_t hash);

    std::vector<std::uint64_t> m_slots; // 0 marks a free slot
    std::size_t m_used = 0;
};

} // namespace brovin::batch
