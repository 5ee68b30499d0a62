#pragma once

// The program as it starts once a QApplication exists: the application's name, version,
// desktop entry, icon and font, then the main window with the real prompts, the file dialogs
// and the platform's system services. app/main.cpp and the start-up benchmark both start it
// this way.

#include "mainwindow.h"
#include "qtfiledialogs.h"
#include "qtprompts.h"

#include <QStringList>

#include <memory>

namespace brovin {

class SystemPlatform;

// The application-wide settings the program needs before its first window.
void setUpApplication();

class Program
{
public:
    Program();
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] MainWindow& window() { return m_window; }

    // `brovin FILE.csv`: the file named first opens once the event loop runs, so that its
    // messages and prompts open over the window already shown.
    void openFileFrom(const QStringList& arguments);

private:
    QtPrompts m_prompts;
    QtFileDialogs m_fileDialogs;
    std::unique_ptr<SystemPlatform> m_platform;
    MainWindow m_window;
};

} // namespace brovin
