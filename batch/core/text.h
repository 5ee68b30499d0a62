#pragma once

#include <string_view>

namespace brovin::batch {

// The text without the blanks and tabs around it.
[[nodiscard]] std::string_view trimmed(std::string_view text);

} // namespace brovin::batch
