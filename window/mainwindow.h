#pragma once

// The main window. Its controls hold the program's whole state as texts: the handlers of
// entry/ and period/ read and write them, and Command1 hands the texts to the model and
// writes back what it returns.

#include "mainwindowcontrols.h"

#include <QWidget>

#include <functional>

namespace brovin {

class AboutBoxOpener;
class Prompts;
class SystemPlatform;

class MainWindow : public QWidget, public MainWindowControls
{
    Q_OBJECT

public:
    // Every box the window and its parts show goes through prompts; the About box's System
    // Info button uses platform.
    MainWindow(Prompts& prompts, SystemPlatform& platform, QWidget* parent = nullptr);

    // Where day.month texts take their year from; the system clock unless set.
    void setYearSource(std::function<int()> yearSource);
    [[nodiscard]] int currentYear() const;

private:
    void calculate();
    void openAboutBox();

    Prompts& m_prompts;
    std::function<int()> m_yearSource;
    AboutBoxOpener* const m_aboutBoxOpener;
};

} // namespace brovin
