// The System Info button on Windows, against the real registry and file system: the two
// registry routes, through the About box and the Windows platform layer, with a stand-in tool
// that notes the path it was started from. Each case sets the registry values it needs and
// puts back what was there before.

#include "aboutbox.h"
#include "scriptedprompts.h"
#include "windowsplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <optional>
#include <vector>

using namespace brovin;

namespace {

const QString kToolKey = QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)");
const QString kToolValue = QStringLiteral("PATH");
const QString kFolderKey = QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools Location)");
const QString kFolderValue = QStringLiteral("MSINFO");

// A path under C:\ whose shortened form would be this program, if Windows ever cut a path
// with blanks at its first blank ("C:\Program Files\..." started as "C:\Program.exe").
const QString kShortenedPath = QStringLiteral(R"(C:\Program.exe)");

auto wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

// One registry value under HKEY_LOCAL_MACHINE (64-bit view), set or removed for a case and put
// back as it was afterwards, together with its key when the case created that.
class RegistryChange
{
public:
    RegistryChange(QString keyPath, QString valueName)
        : m_key(std::move(keyPath)), m_name(std::move(valueName))
    {
        DWORD type = 0;
        DWORD size = 0;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, wide(m_key), wide(m_name),
                         RRF_RT_ANY | RRF_NOEXPAND | RRF_SUBKEY_WOW6464KEY, &type, nullptr,
                         &size) == ERROR_SUCCESS) {
            QByteArray data(static_cast<qsizetype>(size), '\0');
            if (RegGetValueW(HKEY_LOCAL_MACHINE, wide(m_key), wide(m_name),
                             RRF_RT_ANY | RRF_NOEXPAND | RRF_SUBKEY_WOW6464KEY, &type, data.data(),
                             &size) == ERROR_SUCCESS)
                m_before = Saved{type, data.left(static_cast<qsizetype>(size))};
        }
        HKEY key = nullptr;
        m_keyExisted = RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(m_key), 0, KEY_READ | KEY_WOW64_64KEY,
                                     &key) == ERROR_SUCCESS;
        if (key)
            RegCloseKey(key);
    }
    RegistryChange(const RegistryChange&) = delete;
    RegistryChange& operator=(const RegistryChange&) = delete;
    ~RegistryChange() { restore(); }

    // Sets the value as a text (REG_SZ); an empty text removes it instead.
    [[nodiscard]] bool set(const QString& text)
    {
        if (text.isEmpty())
            return remove();
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(m_key), 0, nullptr, 0,
                            KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return false;
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        const LONG result = RegSetValueExW(key, wide(m_name), 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(text.utf16()), bytes);
        RegCloseKey(key);
        return result == ERROR_SUCCESS;
    }

    [[nodiscard]] bool remove()
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(m_key), 0, KEY_SET_VALUE | KEY_WOW64_64KEY,
                          &key) != ERROR_SUCCESS)
            return true; // no key, so no value
        const LONG result = RegDeleteValueW(key, wide(m_name));
        RegCloseKey(key);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }

private:
    struct Saved
    {
        DWORD type = 0;
        QByteArray data;
    };

    void restore()
    {
        if (m_before) {
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, wide(m_key), wide(m_name), m_before->type,
                            m_before->data.constData(), static_cast<DWORD>(m_before->data.size()));
        } else {
            (void)remove();
        }
        if (!m_keyExisted)
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, wide(m_key), KEY_WOW64_64KEY, 0);
    }

    QString m_key;
    QString m_name;
    std::optional<Saved> m_before;
    bool m_keyExisted = false;
};

// Copies of the stand-in tool, removed again (once the started copies have ended).
class ToolCopies
{
public:
    ToolCopies(const ToolCopies&) = delete;
    ToolCopies& operator=(const ToolCopies&) = delete;
    ToolCopies() = default;
    ~ToolCopies()
    {
        for (auto it = m_files.rbegin(); it != m_files.rend(); ++it)
            for (int attempt = 0; attempt < 100 && QFile::exists(*it); ++attempt)
                if (!QFile::remove(*it))
                    QTest::qWait(100); // still running: Windows keeps a running program's file
        for (auto it = m_folders.rbegin(); it != m_folders.rend(); ++it)
            QDir().rmdir(*it);
    }

    [[nodiscard]] bool place(const QString& windowsPath)
    {
        const QString path = QDir::fromNativeSeparators(windowsPath);
        const QString folder = QFileInfo(path).absolutePath();
        // Every folder made here is removed again, deepest first.
        QStringList missing;
        for (QString f = folder; !QFileInfo::exists(f); f = QFileInfo(f).absolutePath())
            missing.prepend(f);
        if (!QDir().mkpath(folder))
            return false;
        m_folders.append(missing);
        if (!QFile::copy(tool(), path))
            return false;
        m_files.append(path);
        return true;
    }

    static QString tool()
    {
        return QCoreApplication::applicationDirPath() +
               QStringLiteral("/brovin_sysinfo_marker.exe");
    }

private:
    QStringList m_files;
    QStringList m_folders;
};

} // namespace

class TestRegistryRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void routes_data();
    void routes();
};

void TestRegistryRoutes::initTestCase()
{
    QVERIFY2(QFileInfo::exists(ToolCopies::tool()), qPrintable(ToolCopies::tool()));
}

void TestRegistryRoutes::routes_data()
{
    QTest::addColumn<QString>("toolPath");  // the first key's value; empty: none
    QTest::addColumn<bool>("toolThere");    // the stand-in tool placed at that path
    QTest::addColumn<QString>("folder");    // the second key's value; empty: none
    QTest::addColumn<bool>("toolInFolder"); // the stand-in placed there as MSINFO32.EXE
    QTest::addColumn<QString>("started");   // the path the tool reports; empty: not started

    // clang-format off
    QTest::newRow("first key: the tool's path") << R"(C:\brovin-sysinfo\tool.exe)" << true << "" << false << R"(C:\brovin-sysinfo\tool.exe)";
    QTest::newRow("first key: a path with blanks, started exactly") << R"(C:\Program Files\Brovin Test\sys info.exe)" << true << "" << false << R"(C:\Program Files\Brovin Test\sys info.exe)";
    QTest::newRow("first key wins over the second") << R"(C:\brovin-sysinfo\tool.exe)" << true << R"(C:\brovin tools)" << true << R"(C:\brovin-sysinfo\tool.exe)";
    QTest::newRow("first key: a missing program; the second key is not asked") << R"(C:\brovin-sysinfo\missing.exe)" << false << R"(C:\brovin tools)" << true << "";
    QTest::newRow("second key only, MSINFO32.EXE in its folder") << "" << false << R"(C:\brovin tools)" << true << R"(C:\brovin tools\MSINFO32.EXE)";
    QTest::newRow("second key only, no MSINFO32.EXE in its folder") << "" << false << R"(C:\brovin tools)" << false << "";
    QTest::newRow("neither key") << "" << false << "" << false << "";
    // clang-format on
}

void TestRegistryRoutes::routes()
{
    QFETCH(QString, toolPath);
    QFETCH(bool, toolThere);
    QFETCH(QString, folder);
    QFETCH(bool, toolInFolder);
    QFETCH(QString, started);

    QTemporaryDir markers;
    QVERIFY(markers.isValid());
    const QString marker = QDir::toNativeSeparators(markers.filePath(QStringLiteral("started")));
    // The tool is started with this program's environment.
    QVERIFY(SetEnvironmentVariableW(L"BROVIN_SYSINFO_MARKER", wide(marker)));

    ToolCopies tools;
    QVERIFY(tools.place(kShortenedPath));
    if (toolThere)
        QVERIFY(tools.place(toolPath));
    if (toolInFolder)
        QVERIFY(tools.place(folder + QStringLiteral(R"(\MSINFO32.EXE)")));
    RegistryChange first(kToolKey, kToolValue);
    RegistryChange second(kFolderKey, kFolderValue);
    QVERIFY(first.set(toolPath));
    QVERIFY(second.set(folder));

    ScriptedPrompts prompts;
    WindowsPlatform platform;
    AboutBox box(prompts, platform);
    box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();

    const auto startedPaths = [&marker] {
        QFile file(marker);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    };
    if (started.isEmpty()) {
        QCOMPARE(prompts.boxes, QList<Box>{ScriptedPrompts::message(kSysInfoUnavailable)});
        QTest::qWait(1000); // time enough for a wrongly started tool to note itself
        QCOMPARE(startedPaths(), QStringList());
    } else {
        QCOMPARE(prompts.boxes, QList<Box>());
        QTRY_COMPARE_WITH_TIMEOUT(startedPaths(), QStringList{started}, 20000);
    }
}

QTEST_MAIN(TestRegistryRoutes)
#include "test_registryroutes.moc"
