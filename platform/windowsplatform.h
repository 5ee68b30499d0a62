#pragma once

// The system services on Windows: the registry functions of advapi32 and CreateProcess.
// Plain C++ without Qt.

#include "systemplatform.h"

namespace brovin {

class WindowsPlatform final : public SystemPlatform
{
public:
    [[nodiscard]] std::optional<RegistryValue> readRegistryValue(RegistryRoot root,
                                                                 const std::string& keyPath,
                                                                 const std::string& valueName,
                                                                 std::span<char> buffer) override;
    [[nodiscard]] bool isFile(const std::string& path) override;
    [[nodiscard]] bool startProgram(const std::string& path) override;

    // The rights asked for when opening a key: reading only. Asking for more (set value,
    // create subkey, ...) fails for an ordinary user under HKEY_LOCAL_MACHINE.
    static const unsigned long kKeyRights;
};

} // namespace brovin
