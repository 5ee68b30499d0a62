/*
 * Stands in for SystemPlatform: the builder calls fill a map of registry values and sets of files
 * and startable programs, each returning the object so a setup can chain them. The overridden
 * queries answer from those while appending every request to the public record lists.
 */
#include "fakeplatform.h"

#include <algorithm>

namespace brovin {

FakePlatform& FakePlatform::value(const std::string& keyPath, const std::string& valueName,
                                  std::uint32_t type, std::string bytes)
{
    // A second value for the same key path and name replaces the first.
    m_values[{keyPath, valueName}] = Stored{type, std::move(bytes)};
    return *this;
}

FakePlatform& FakePlatform::file(const std::string& path)
{
    m_files.insert(path);
    return *this;
}

FakePlatform& FakePlatform::startable(const std::string& path)
{
    m_startable.insert(path);
    return *this;
}

FakePlatform& FakePlatform::reportSize(std::uint32_t size)
{
    m_reportedSize = size;
    return *this;
}

void FakePlatform::reset()
{
    *this = FakePlatform();
}

std::optional<RegistryValue> FakePlatform::readRegistryValue(RegistryRoot,
                                                             const std::string& keyPath,
                                                             const std::string& valueName,
                                                             std::span<char> buffer)
{
    keysRead.push_back(keyPath);
    lastBufferSize = buffer.size();
    // Both are taken on entry, before any bytes are copied, so they describe the buffer as the
    // caller passed it.
    lastBufferAllNul = std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == 0; });
    const auto found = m_values.find({keyPath, valueName});
    if (found == m_values.end())
        return std::nullopt;
    const Stored& stored = found->second;
    // As the registry does: a value larger than the buffer is not read at all.
    if (stored.bytes.size() > buffer.size())
        return std::nullopt;
    std::copy(stored.bytes.begin(), stored.bytes.end(), buffer.begin());
    const auto size = static_cast<std::uint32_t>(stored.bytes.size());
    // With reportSize(100), a stored three-byte value is copied as three bytes but reported as
    // 100.
    return RegistryValue{stored.type, m_reportedSize.value_or(size)};
}

bool FakePlatform::isFile(const std::string& path)
{
    filesTested.push_back(path);
    return m_files.contains(path);
}

bool FakePlatform::startProgram(const std::string& path)
{
    startAttempts.push_back(path);
    if (!m_startable.contains(path))
        return false;
    started.push_back(path);
    return true;
}

} // namespace brovin
