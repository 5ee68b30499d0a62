#pragma once

#include <memory>

namespace brovin {

class SystemPlatform;

// The system services of the platform the program runs on: the registry and CreateProcess on
// Windows, the desktop platform elsewhere.
[[nodiscard]] std::unique_ptr<SystemPlatform> makeSystemPlatform();

} // namespace brovin
