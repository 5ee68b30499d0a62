#pragma once

// The main window with scripted prompts and file dialogs, for the routes of the series in and
// out of it.

#include "fakeplatform.h"
#include "filedialogs.h"
#include "mainwindow.h"
#include "scriptedprompts.h"

#include <QFile>
#include <QStringList>
#include <QTest>

namespace brovin {

// Answers the file dialogs from queues (the empty text, as Cancel, when a queue is empty) and
// records what the save dialog was offered.
class ScriptedFileDialogs final : public FileDialogs
{
public:
    [[nodiscard]] QString openFileName() override
    {
        ++opened;
        return toOpen.isEmpty() ? QString() : toOpen.takeFirst();
    }
    [[nodiscard]] QString saveFileName(const QString& suggested) override
    {
        offered.append(suggested);
        return toSave.isEmpty() ? QString() : toSave.takeFirst();
    }

    QStringList toOpen;
    QStringList toSave;
    int opened = 0;
    QStringList offered;
};

struct ExchangeWindow
{
    // A common year: the dates of the series read alike in the window and in brovin-calc.
    static constexpr int kYear = 2023;

    ExchangeWindow() : window(prompts, platform, dialogs)
    {
        window.setYearSource([] { return kYear; });
    }

    [[nodiscard]] bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    ScriptedPrompts prompts;
    FakePlatform platform;
    ScriptedFileDialogs dialogs;
    MainWindow window;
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
