#include "desktopplatform.h"

#include "sysinfo.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace brovin {

// hardinfo2 and hardinfo (GTK) and kinfocenter (KDE) show the system's hardware and software
// summary, as the Windows tool does; CPU-X is a common stand-alone alternative.
const QStringList DesktopPlatform::kTools = {
    QStringLiteral("hardinfo2"),
    QStringLiteral("hardinfo"),
    QStringLiteral("kinfocenter"),
    QStringLiteral("cpu-x"),
};

DesktopPlatform::DesktopPlatform(QStringList searchPaths) : m_searchPaths(std::move(searchPaths)) {}

QString DesktopPlatform::findTool() const
{
    for (const QString& tool : kTools) {
        const QString path = QStandardPaths::findExecutable(tool, m_searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::optional<RegistryValue> DesktopPlatform::readRegistryValue(RegistryRoot,
                                                                const std::string& keyPath,
                                                                const std::string& valueName,
                                                                std::span<char> buffer)
{
    if (keyPath != sysinfo::kToolKey || valueName != sysinfo::kToolValue)
        return std::nullopt;
    const QString tool = findTool();
    if (tool.isEmpty())
        return std::nullopt;
    // Reported as the registry reports a text value: with its terminating NUL.
    QByteArray text = QFile::encodeName(tool);
    text.append('\0');
    if (static_cast<std::size_t>(text.size()) > buffer.size())
        return std::nullopt;
    std::copy(text.cbegin(), text.cend(), buffer.begin());
    return RegistryValue{sysinfo::kTypeText, static_cast<std::uint32_t>(text.size())};
}

bool DesktopPlatform::isFile(const std::string& path)
{
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isFile();
}

bool DesktopPlatform::startProgram(const std::string& path)
{
    // The exact program, no arguments, no shell.
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(path)), {});
}

} // namespace brovin
