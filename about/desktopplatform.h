#pragma once

// The system services where there is no Windows registry. The first route of the System Info
// button finds a well-known system-information program on the search path; every other
// registry look-up is absent.

#include "systemplatform.h"

#include <QStringList>

namespace brovin {

class DesktopPlatform final : public SystemPlatform
{
public:
    // Looks in searchPaths, or on PATH when it is empty.
    explicit DesktopPlatform(QStringList searchPaths = {});

    // The programs looked for, in order of preference.
    static const QStringList kTools;

    [[nodiscard]] std::optional<RegistryValue> readRegistryValue(RegistryRoot root,
                                                                 const std::string& keyPath,
                                                                 const std::string& valueName,
                                                                 std::span<char> buffer) override;
    [[nodiscard]] bool isFile(const std::string& path) override;
    [[nodiscard]] bool startProgram(const std::string& path) override;

private:
    [[nodiscard]] QString findTool() const;

    QStringList m_searchPaths;
};

} // namespace brovin
