// Stands in for the system-information tool in the registry route tests: it appends the path
// it was started from (as Windows reports it) to the file named by BROVIN_SYSINFO_MARKER, so
// a test sees that it started, and from where. Plain C++ for Windows.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    wchar_t marker[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"BROVIN_SYSINFO_MARKER", marker, MAX_PATH) == 0)
        return 2;
    wchar_t self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 3;
    // UTF-8, one line per start.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, self, static_cast<int>(length), nullptr, 0,
                                          nullptr, nullptr);
    std::string path(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, self, static_cast<int>(length), path.data(), bytes, nullptr,
                        nullptr);
    std::FILE* file = _wfopen(marker, L"ab");
    if (!file)
        return 4;
    std::fprintf(file, "%s\n", path.c_str());
    return std::fclose(file) == 0 ? 0 : 5;
}
