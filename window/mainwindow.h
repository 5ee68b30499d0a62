#pragma once

// The main window. Its controls hold the program's whole state as texts: the handlers of
// entry/ and period/ read and write them, and Command1 hands the texts to the model and
// writes back what it returns.

#include "mainwindowcontrols.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace brovin {

class AboutBoxOpener;
class FileDialogs;
class Prompts;
class SeriesExchange;
class SystemPlatform;

class MainWindow : public QWidget, public MainWindowControls
{
    Q_OBJECT

public:
    // Every box the window and its parts show goes through prompts; the About box's System
    // Info button uses platform; series files are chosen in fileDialogs (Qt's own when none
    // is given).
    MainWindow(Prompts& prompts, SystemPlatform& platform, FileDialogs& fileDialogs,
               QWidget* parent = nullptr);
    MainWindow(Prompts& prompts, SystemPlatform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Where day.month texts take their year from; the system clock unless set.
    void setYearSource(std::function<int()> yearSource);
    [[nodiscard]] int currentYear() const;

    // Paste, copy, open and save of the series: the lists' menu and the window's shortcuts.
    [[nodiscard]] SeriesExchange& exchange() const { return *m_exchange; }

protected:
    // sR takes no mouse events, so its right click comes to the window.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    MainWindow(Prompts& prompts, SystemPlatform& platform, FileDialogs* fileDialogs,
               std::unique_ptr<FileDialogs> ownFileDialogs, QWidget* parent);

    void calculate();
    void openAboutBox();

    Prompts& m_prompts;
    std::function<int()> m_yearSource;
    const std::unique_ptr<FileDialogs> m_ownFileDialogs;
    AboutBoxOpener* const m_aboutBoxOpener;
    SeriesExchange* const m_exchange;
};

} // namespace brovin
