#include "sysinfo.h"

#include <algorithm>
#include <array>

namespace brovin::sysinfo {

namespace {

// The value as the query left it in the buffer: cut to the reported size, dropping the one
// NUL that terminates a text. A size of 0 gives the empty text.
std::string cutToReportedSize(const std::array<char, kValueBufferSize>& buffer, std::size_t size)
{
    size = std::min(size, buffer.size());
    if (size > 0 && buffer[size - 1] == '\0')
        --size;
    return std::string(buffer.data(), size);
}

std::uint32_t numberFrom(const std::array<char, kValueBufferSize>& buffer)
{
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
        number = (number << 8) | static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]);
    return number;
}

} // namespace

bool getKeyValue(SystemPlatform& platform, RegistryRoot root, const std::string& keyPath,
                 const std::string& valueName, std::string& value)
{
    std::array<char, kValueBufferSize> buffer{};
    const auto read = platform.readRegistryValue(root, keyPath, valueName, buffer);
    if (!read) {
        value.clear();
        return false;
    }
    switch (read->type) {
    case kTypeText:
        value = cutToReportedSize(buffer, read->size);
        break;
    case kTypeNumber:
        // The buffer starts all NUL, so a shorter value reads as a smaller number.
        value = std::to_string(numberFrom(buffer));
        break;
    default:
        break; // No caller reads other types; the text stays as it was.
    }
    return true;
}

bool startSysInfo(SystemPlatform& platform)
{
    try {
        std::string path;
        if (!getKeyValue(platform, RegistryRoot::LocalMachine, kToolKey, kToolValue, path)) {
            std::string folder;
            if (!getKeyValue(platform, RegistryRoot::LocalMachine, kToolsFolderKey,
                             kToolsFolderValue, folder))
                return false;
            path = folder + kToolFile;
            if (!platform.isFile(path))
                return false;
        }
        // A path from the first route is started as it is; a wrong one fails here.
        return platform.startProgram(path);
    } catch (...) {
        // Any failure on the way counts as "not available".
        return false;
    }
}

} // namespace brovin::sysinfo
