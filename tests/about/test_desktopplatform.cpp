// The system services where there is no registry: a system-information program on the search
// path is found by the first route and started by its exact path; without one, the tool is
// not available.

#include "desktopplatform.h"
#include "sysinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brovin;

namespace {

// A stand-in tool: a script that leaves a file named after itself in markerFolder.
void installTool(const QString& folder, const QString& name, const QString& markerFolder)
{
    QVERIFY(QDir().mkpath(folder));
    QFile script(folder + QLatin1Char('/') + name);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1/%2'\n").arg(markerFolder, name).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class TestDesktopPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsAndStartsTheTool_data();
    void findsAndStartsTheTool();
};

void TestDesktopPlatform::findsAndStartsTheTool_data()
{
    QTest::addColumn<QString>("folder"); // below the temporary folder
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expectedStarted"); // empty: not available

    QTest::newRow("no tool installed") << "bin" << QStringList{} << QString();
    QTest::newRow("kinfocenter") << "bin" << QStringList{"kinfocenter"} << "kinfocenter";
    QTest::newRow("hardinfo before kinfocenter")
        << "bin" << QStringList{"kinfocenter", "hardinfo"} << "hardinfo";
    QTest::newRow("folder with a blank in its name")
        << "my tools" << QStringList{"hardinfo2"} << "hardinfo2";
    QTest::newRow("an unknown program is not taken") << "bin" << QStringList{"top"} << QString();
}

void TestDesktopPlatform::findsAndStartsTheTool()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, installed);
    QFETCH(QString, expectedStarted);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString tools = temporary.filePath(folder);
    const QString markers = temporary.filePath(QStringLiteral("markers"));
    QVERIFY(QDir().mkpath(tools));
    QVERIFY(QDir().mkpath(markers));
    for (const QString& name : installed)
        installTool(tools, name, markers);

    DesktopPlatform platform({tools});
    const bool started = sysinfo::startSysInfo(platform);

    QCOMPARE(started, !expectedStarted.isEmpty());
    if (started)
        QTRY_VERIFY(QFile::exists(markers + QLatin1Char('/') + expectedStarted));
    // The second route has no registry to read from here.
    std::string folderText = "on entry";
    QVERIFY(!sysinfo::getKeyValue(platform, RegistryRoot::LocalMachine, sysinfo::kToolsFolderKey,
                                  sysinfo::kToolsFolderValue, folderText));
    QVERIFY(folderText.empty());
}

QTEST_GUILESS_MAIN(TestDesktopPlatform)
#include "test_desktopplatform.moc"
