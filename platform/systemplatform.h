#pragma once

// The operating-system services behind the About box's System Info button: reading one
// registry value, testing that a file exists and starting a program. Plain C++, so that the
// look-up logic and the Windows implementation build without Qt.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace brovin {

enum class RegistryRoot { LocalMachine };

// What a successful registry query reports: the value's type and the bytes it wrote.
struct RegistryValue
{
    std::uint32_t type = 0;
    std::uint32_t size = 0;
};

class SystemPlatform
{
public:
    virtual ~SystemPlatform() = default;

    // Opens keyPath under root for reading, queries valueName into buffer and closes the key
    // again. Empty when the key cannot be opened, the value is missing, or the value does not
    // fit into the buffer. Texts are single-byte texts in the system's code page.
    [[nodiscard]] virtual std::optional<RegistryValue>
    readRegistryValue(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                      std::span<char> buffer) = 0;

    // True when path names an existing file that is not a folder.
    [[nodiscard]] virtual bool isFile(const std::string& path) = 0;

    // Starts the program at exactly this path, without arguments, in a normal window and
    // without waiting for it. Never goes through a shell. False when it could not be started.
    [[nodiscard]] virtual bool startProgram(const std::string& path) = 0;
};

} // namespace brovin
