// The Windows system services against the real registry and file system. Plain C++: it is
// cross-compiled without Qt and runs on Windows (or under Wine).

#include "sysinfo.h"
#include "windowsplatform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>

using namespace brovin;

namespace {

// Prints each check as PASS or FAIL and counts the failures, so one failed check does not stop the
// rest.
class Checks
{
public:
    void expect(bool ok, const char* what)
    {
        std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
        if (!ok)
            ++m_failures;
    }
    [[nodiscard]] int failures() const { return m_failures; }

private:
    int m_failures = 0;
};

// GetSystemDirectoryA returns the number of characters written, or 0 on failure, which gives the
// empty string.
std::string systemFolder()
{
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    return std::string(folder, length);
}

} // namespace

int main()
{
    Checks checks;
    WindowsPlatform platform;

    // Keys must be opened with reading rights only.
    checks.expect(WindowsPlatform::kKeyRights == KEY_READ, "keys are opened with KEY_READ");

    // The text starts out non-empty, so the check below shows that a missing key empties it.
    std::string value = "left from before";
    checks.expect(!sysinfo::getKeyValue(platform, RegistryRoot::LocalMachine,
                                        "SOFTWARE\\No Such Vendor\\No Such Key", "PATH", value),
                  "a missing key is absent");
    checks.expect(value.empty(), "a missing key gives the empty text");

    // Present on every Windows, for an ordinary user too, and a text value.
    value.clear();
    const bool read = sysinfo::getKeyValue(platform, RegistryRoot::LocalMachine,
                                           "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                           "SystemRoot", value);
    checks.expect(read, "a text value under HKEY_LOCAL_MACHINE is read");
    checks.expect(!value.empty() && value.find('\0') == std::string::npos,
                  "the text value comes without its terminating NUL");

    const std::string folder = systemFolder();
    // isFile must be false for a folder, even an existing one.
    checks.expect(!platform.isFile(folder), "a folder is not a file");
    checks.expect(platform.isFile(folder + "\\kernel32.dll"), "an existing file is found");
    checks.expect(!platform.isFile(folder + "\\no-such-file.exe"), "a missing file is not found");

    checks.expect(!platform.startProgram("C:\\No Such Folder\\no-such-program.exe"),
                  "a missing program does not start");
    // A path containing a quote must be refused and not started.
    checks.expect(!platform.startProgram("C:\\a\"b.exe"), "a path with a quote is refused");

    std::printf("%d failure(s)\n", checks.failures());
    // The exit code is 1 when any check failed, so a script running this can tell the outcome.
    return checks.failures() == 0 ? 0 : 1;
}
