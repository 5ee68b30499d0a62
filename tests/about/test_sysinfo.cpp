// Reading registry values as text and the two routes to the system-information tool, over
// the fake system services.

#include "fakeplatform.h"
#include "sysinfo.h"

#include <QTest>

using namespace brovin;

using namespace sysinfo;

namespace {

// Copies data.size() bytes, embedded NULs included, where building from a plain char pointer would
// stop at the first NUL.
std::string bytes(const QByteArray& data)
{
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// The reverse of bytes(), so the comparisons see every byte of the result, NULs included.
QByteArray qbytes(const std::string& data)
{
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

// Turns the fake's recorded lists into QStringList so that QCOMPARE can print both sides when they
// differ.
QStringList strings(const std::vector<std::string>& list)
{
    QStringList result;
    for (const std::string& s : list)
        result << QString::fromStdString(s);
    return result;
}

// Paths stored in the fake registry; kFolderTool is the folder value with kToolFile appended, the
// file the second route tests for.
const std::string kToolPath = "C:\\WINDOWS\\system32\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
const std::string kFolderTool = kFolder + kToolFile;

} // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getKeyValue_data();
    void getKeyValue();
    void routes_data();
    void routes();
};

// type holds the value type named by each row: 1 for text, 4 for a 32-bit number, 3 for another
// type. reportedSize lets the fake report a size other than the one stored.
void TestSysInfo::getKeyValue_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("reportedSize"); // -1: the size written
    QTest::addColumn<bool>("expectedResult");
    QTest::addColumn<QByteArray>("expectedValue");

    const QByteArray nul(1, '\0');
    // Only one trailing NUL is cut, as the two-NUL row shows: "ab", NUL, NUL becomes "ab" and one
    // NUL.
    QTest::newRow("text loses its terminating NUL")
        << true << 1u << QByteArray("C:\\Tools\\msinfo32.exe") + nul << -1 << true
        << QByteArray("C:\\Tools\\msinfo32.exe");
    QTest::newRow("text without a NUL is kept whole")
        << true << 1u << QByteArray("abc") << -1 << true << QByteArray("abc");
    QTest::newRow("only the last of two NULs is cut")
        << true << 1u << QByteArray("ab") + nul + nul << -1 << true << QByteArray("ab") + nul;
    QTest::newRow("reported size 0 gives the empty text")
        << true << 1u << QByteArray() << -1 << true << QByteArray();
    QTest::newRow("a lone NUL gives the empty text")
        << true << 1u << nul << -1 << true << QByteArray();
    // The buffer is 1024 bytes: 1023 characters and a NUL is the longest text that has a
    // terminator, 1024 characters fit exactly, and 1025 bytes do not fit, giving false and the
    // empty text.
    QTest::newRow("1023 characters and a NUL fill the buffer")
        << true << 1u << QByteArray(1023, 'x') + nul << -1 << true << QByteArray(1023, 'x');
    QTest::newRow("1024 characters without a NUL fill the buffer")
        << true << 1u << QByteArray(1024, 'x') << -1 << true << QByteArray(1024, 'x');
    QTest::newRow("a value over 1024 bytes is absent")
        << true << 1u << QByteArray(1024, 'x') + nul << -1 << false << QByteArray();
    // Four bytes are stored but 5000 are reported: the read stops at the 1024-byte buffer, whose
    // tail is still zero, and cutting the last NUL leaves 1023 bytes, "abc" and 1020 NULs.
    QTest::newRow("a reported size past the buffer reads no further")
        << true << 1u << QByteArray("abc") + nul << 5000 << true
        << QByteArray("abc") + QByteArray(1020, '\0');
    // The bytes are read least significant first: 0a 01 00 00 is 10 + 1 × 256 = 266, written in
    // decimal.
    QTest::newRow("32-bit number in decimal")
        << true << 4u << QByteArray::fromHex("0a010000") << -1 << true << QByteArray("266");
    QTest::newRow("largest 32-bit number")
        << true << 4u << QByteArray::fromHex("ffffffff") << -1 << true << QByteArray("4294967295");
    QTest::newRow("32-bit zero") << true << 4u << QByteArray::fromHex("00000000") << -1 << true
                                 << QByteArray("0");
    // Another type still returns true, but the text passed in is left as it was.
    QTest::newRow("other type keeps the text it had")
        << true << 3u << QByteArray::fromHex("0102") << -1 << true << QByteArray("on entry");
    // A missing value is the one case that both returns false and empties the text.
    QTest::newRow("missing value gives the empty text")
        << false << 1u << QByteArray() << -1 << false << QByteArray();
}

void TestSysInfo::getKeyValue()
{
    QFETCH(bool, stored);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(int, reportedSize);
    QFETCH(bool, expectedResult);
    QFETCH(QByteArray, expectedValue);

    FakePlatform platform;
    if (stored)
        platform.value(kToolKey, kToolValue, type, bytes(data));
    if (reportedSize >= 0)
        platform.reportSize(static_cast<std::uint32_t>(reportedSize));

    std::string value = "on entry";
    const bool result =
        sysinfo::getKeyValue(platform, RegistryRoot::LocalMachine, kToolKey, kToolValue, value);

    QCOMPARE(result, expectedResult);
    QCOMPARE(qbytes(value), expectedValue);
    // Every call must hand the platform a zero-filled buffer of exactly 1024 bytes.
    QCOMPARE(platform.lastBufferSize, std::size_t{1024});
    QVERIFY(platform.lastBufferAllNul);
}

void TestSysInfo::routes_data()
{
    QTest::addColumn<bool>("toolValue");   // the first key holds kToolPath
    QTest::addColumn<bool>("folderValue"); // the second key holds kFolder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<bool>("expectedStarted");
    QTest::addColumn<QStringList>("expectedKeys");
    QTest::addColumn<QStringList>("expectedTested");
    QTest::addColumn<QStringList>("expectedAttempts");

    const QString tool = QString::fromStdString(kToolPath);
    const QString folderTool = QString::fromStdString(kFolderTool);
    const QStringList first{QString::fromLatin1(kToolKey)};
    const QStringList both{QString::fromLatin1(kToolKey), QString::fromLatin1(kToolsFolderKey)};

    // When the first key has a value, only that key is read and its path is started without a file
    // test; a failed start ends the search, and the second key is never read.
    QTest::newRow("first value present and startable")
        << true << true << QStringList{folderTool} << QStringList{tool, folderTool} << true << first
        << QStringList{} << QStringList{tool};
    QTest::newRow("first value present but the start fails")
        << true << true << QStringList{folderTool} << QStringList{folderTool} << false << first
        << QStringList{} << QStringList{tool};
    // Without the first value, both keys are read in order and the file in the folder is tested
    // with isFile before it is started; without that file nothing is started.
    QTest::newRow("only the second key, tool file in the folder")
        << false << true << QStringList{folderTool} << QStringList{folderTool} << true << both
        << QStringList{folderTool} << QStringList{folderTool};
    QTest::newRow("only the second key, no tool file in the folder")
        << false << true << QStringList{} << QStringList{folderTool} << false << both
        << QStringList{folderTool} << QStringList{};
    // With neither key, both are read, nothing is tested or started, and the result is false.
    QTest::newRow("neither key") << false << false << QStringList{} << QStringList{tool} << false
                                 << both << QStringList{} << QStringList{};
}

void TestSysInfo::routes()
{
    QFETCH(bool, toolValue);
    QFETCH(bool, folderValue);
    QFETCH(QStringList, files);
    QFETCH(QStringList, startable);
    QFETCH(bool, expectedStarted);
    QFETCH(QStringList, expectedKeys);
    QFETCH(QStringList, expectedTested);
    QFETCH(QStringList, expectedAttempts);

    FakePlatform platform;
    if (toolValue)
        platform.value(kToolKey, kToolValue, kTypeText, kToolPath + '\0');
    if (folderValue)
        platform.value(kToolsFolderKey, kToolsFolderValue, kTypeText, kFolder + '\0');
    for (const QString& f : files)
        platform.file(f.toStdString());
    for (const QString& s : startable)
        platform.startable(s.toStdString());

    // The fake records each list in call order, so these comparisons check the order of the steps
    // as well as their number.
    QCOMPARE(startSysInfo(platform), expectedStarted);
    QCOMPARE(strings(platform.keysRead), expectedKeys);
    QCOMPARE(strings(platform.filesTested), expectedTested);
    QCOMPARE(strings(platform.startAttempts), expectedAttempts);
}

// No QApplication is created: these cases use no widgets and no event loop.
QTEST_APPLESS_MAIN(TestSysInfo)
#include "test_sysinfo.moc"
