#pragma once

// Finding and starting the system-information tool: the two registry routes of the System
// Info button, over a SystemPlatform.

#include "systemplatform.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace brovin::sysinfo {

inline constexpr std::size_t kValueBufferSize = 1024;

inline constexpr std::uint32_t kTypeText = 1;   // REG_SZ
inline constexpr std::uint32_t kTypeNumber = 4; // REG_DWORD, little-endian

// First route: the full path of the tool.
inline constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kToolValue = "PATH";
// Second route: the folder of the shared tools, which should hold the tool's file.
inline constexpr const char* kToolsFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kToolsFolderValue = "MSINFO";
inline constexpr const char* kToolFile = "\\MSINFO32.EXE";

// Reads one registry value as text into value and returns true, or returns false with value
// set to the empty text when the key or the value cannot be read. A text value loses its
// terminating NUL; a 32-bit number becomes its decimal text; a value of any other type leaves
// value as it was on entry and still returns true.
[[nodiscard]] bool getKeyValue(SystemPlatform& platform, RegistryRoot root,
                               const std::string& keyPath, const std::string& valueName,
                               std::string& value);

// Finds the tool through the two routes and starts it. False when the tool is not available
// or could not be started; the caller then tells the user so.
[[nodiscard]] bool startSysInfo(SystemPlatform& platform);

} // namespace brovin::sysinfo
