/*
 * Keeps a 64-bit hash of each name in an open-addressing table with linear probing. insert grows
 * the table before it would pass half full, so a probe always reaches a free slot.
 */
#include "seennames.h"

#include <functional>

namespace brovin::batch {

namespace {

std::uint64_t hashOf(std::string_view name)
{
    const std::uint64_t hash = std::hash<std::string_view>{}(name);
    // 0 marks a free slot, so a name that hashes to 0 is stored as 1 and then matches any name
    // that hashes to 1.
    return hash == 0 ? 1 : hash;
}

} // namespace

bool SeenNames::insert(std::string_view name)
{
    if ((m_used + 1) * 2 > m_slots.size())
        grow();
    return insertHash(hashOf(name));
}

void SeenNames::clear()
{
    m_slots.clear();
    m_used = 0;
}

bool SeenNames::insertHash(std::uint64_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (m_slots[i] == hash)
            return false;
        if (m_slots[i] == 0) {
            m_slots[i] = hash;
            ++m_used;
            return true;
        }
    }
}

void SeenNames::grow()
{
    // The table starts at 1024 slots and doubles, so its size stays a power of two for the mask.
    // Every kept hash is put back, since its slot depends on the table size.
    std::vector<std::uint64_t> old(m_slots.empty() ? 1024 : m_slots.size() * 2, 0);
    old.swap(m_slots);
    m_used = 0;
    for (const std::uint64_t hash : old)
        if (hash != 0)
            insertHash(hash);
}

} // namespace brovin::batch
