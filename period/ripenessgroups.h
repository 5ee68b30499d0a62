#pragma once

#include <array>

namespace brovin {

// The period in days of each ripeness group, Spel1 (very early) to Spel6 (late).
inline constexpr std::array<int, 6> kGroupPeriods{40, 46, 52, 60, 64, 84};

} // namespace brovin
