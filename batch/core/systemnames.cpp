/*
 * Gives the program its arguments and opens files whose names are in UTF-8. On Windows it converts
 * between UTF-8 and UTF-16 through the Windows API. Elsewhere argv and the name are passed through
 * unchanged.
 */
#include "systemnames.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>
#endif

namespace brovin::batch {

#ifdef _WIN32

namespace {

std::string utf8Of(const wchar_t* wide)
{
    // With a length of -1 the size counts the terminating zero. A size of 1 means empty text and 0
    // means failure, and both give empty text.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

std::wstring wideOf(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (size <= 1)
        return {};
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), size);
    text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the wide count differs from argc, the narrow argv is used, so the list still matches
    // argc.
    if (wide == nullptr || count != argc) { // not this program's command line: keep argv
        if (wide != nullptr)
            LocalFree(wide);
        return {argv + (argc > 0 ? 1 : 0), argv + argc};
    }
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program name, as the other branch does.
    for (int k = 1; k < count; ++k)
        arguments.push_back(utf8Of(wide[k]));
    LocalFree(wide);
    return arguments;
}

std::FILE* openFile(const std::string& utf8Name, const char* mode)
{
    // The mode is widened too, since _wfopen takes both strings as wide text.
    return _wfopen(wideOf(utf8Name).c_str(), wideOf(mode).c_str());
}

#else

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

std::FILE* openFile(const std::string& utf8Name, const char* mode)
{
    return std::fopen(utf8Name.c_str(), mode);
}

#endif

} // namespace brovin::batch
