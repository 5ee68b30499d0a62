#include "windowsplatform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <vector>

namespace brovin {

const unsigned long WindowsPlatform::kKeyRights = KEY_READ;

static_assert((KEY_READ & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK)) == 0,
              "keys are opened for reading only");

namespace {

HKEY rootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    }
    return HKEY_LOCAL_MACHINE;
}

} // namespace

std::optional<RegistryValue> WindowsPlatform::readRegistryValue(RegistryRoot root,
                                                                const std::string& keyPath,
                                                                const std::string& valueName,
                                                                std::span<char> buffer)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootKey(root), keyPath.c_str(), 0, kKeyRights, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    // A value larger than the buffer fails with ERROR_MORE_DATA and counts as absent.
    const LONG result = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS)
        return std::nullopt;
    return RegistryValue{static_cast<std::uint32_t>(type), static_cast<std::uint32_t>(size)};
}

bool WindowsPlatform::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WindowsPlatform::startProgram(const std::string& path)
{
    // A quote cannot be part of a Windows path; refusing it keeps the command line unambiguous.
    if (path.empty() || path.find('"') != std::string::npos)
        return false;

    // The program is named exactly by lpApplicationName, so blanks in the path cannot make
    // Windows start a shorter path ("C:\Program.exe" for "C:\Program Files\..."). The quoted
    // command line only gives the program its own name as argument zero.
    const std::string quoted = '"' + path + '"';
    std::vector<char> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    // The tool runs on its own: nothing waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace brovin
