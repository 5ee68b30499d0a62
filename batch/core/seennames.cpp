#include "seennames.h"

#include <functional>

namespace brovin::batch {

namespace {

std::uint64_t hashOf(std::string_view name)
{
    const std::uint64_t hash = std::hash<std::string_view>{}(name);
    return hash == 0 ? 1 : hash;
}

} // namespace

bool SeenNames::insert(std::string_view name)
{
    if ((used_ + 1) * 2 > slots_.size())
        grow();
    return insertHash(hashOf(name));
}

void SeenNames::clear()
{
    slots_.clear();
    used_ = 0;
}

bool SeenNames::insertHash(std::uint64_t hash)
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        if (slots_[i] == hash)
            return false;
        if (slots_[i] == 0) {
            slots_[i] = hash;
            ++used_;
            return true;
        }
    }
}

void SeenNames::grow()
{
    std::vector<std::uint64_t> old(slots_.empty() ? 1024 : slots_.size() * 2, 0);
    old.swap(slots_);
    used_ = 0;
    for (const std::uint64_t hash : old)
        if (hash != 0)
            insertHash(hash);
}

} // namespace brovin::batch
