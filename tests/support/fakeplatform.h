#pragma once

// A stand-in for the system services: a registry of values given as raw bytes, a set of
// existing files and a set of programs that start. It records every look-up and start.

#include "systemplatform.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brovin {

class FakePlatform final : public SystemPlatform
{
public:
    // A value stored in the registry as these bytes (a text value usually ends in a NUL).
    FakePlatform& value(const std::string& keyPath, const std::string& valueName,
                        std::uint32_t type, std::string bytes);
    FakePlatform& file(const std::string& path);
    FakePlatform& startable(const std::string& path);
    // Makes a successful query report this size, whatever was written (a faulty registry).
    FakePlatform& reportSize(std::uint32_t size);
    // Forgets every value, file and program, and everything recorded.
    void reset();

    [[nodiscard]] std::optional<RegistryValue> readRegistryValue(RegistryRoot root,
                                                                 const std::string& keyPath,
                                                                 const std::string& valueName,
                                                                 std::span<char> buffer) override;
    [[nodiscard]] bool isFile(const std::string& path) override;
    [[nodiscard]] bool startProgram(const std::string& path) override;

    std::vector<std::string> keysRead;      // every key path queried, in order
    std::vector<std::string> filesTested;   // every path tested
    std::vector<std::string> startAttempts; // every path asked to start
    std::vector<std::string> started;       // the paths that did start
    std::size_t lastBufferSize = 0;
    bool lastBufferAllNul = false;

private:
    struct Stored
    {
        std::uint32_t type;
        std::string bytes;
    };
    std::map<std::pair<std::string, std::string>, Stored> m_values;
    std::set<std::string> m_files;
    std::set<std::string> m_startable;
    std::optional<std::uint32_t> m_reportedSize;
};

} // namespace brovin
