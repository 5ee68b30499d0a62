#pragma once

// Files written and read back whole by the tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace brovin {

// A folder of the test's own, removed with it.
struct TestFolder
{
    [[nodiscard]] QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace brovin
