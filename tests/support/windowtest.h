#pragma once

// A Qt Test class for the whole main window. Before each test function it makes the window
// afresh, with scripted prompts and file dialogs, fake system services and the year the test
// wants, and shows it as the test wants; after each it closes the window and fails the test
// that left an answer unasked or met a box it did not expect.

#include "fakeplatform.h"
#include "mainwindow.h"
#include "scriptedfiledialogs.h"
#include "scriptedprompts.h"

#include <QObject>

#include <memory>
#include <optional>

namespace brovin {

class WindowTest : public QObject
{
    Q_OBJECT

public:
    enum class Showing { Hidden, Exposed, Active };

    // No year: the window takes it from the system clock, as the program does.
    WindowTest(std::optional<int> year, Showing showing);

protected:
    ScriptedPrompts m_prompts;
    ScriptedFileDialogs m_fileDialogs;
    FakePlatform m_platform;
    std::unique_ptr<MainWindow> m_window;

private Q_SLOTS:
    void init();
    void cleanup();

private:
    std::optional<int> m_year;
    Showing m_showing;
};

} // namespace brovin
