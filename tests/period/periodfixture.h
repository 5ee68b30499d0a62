#pragma once

// A stand-in for the period part of the main window: Frame1 with Spel1 to Spel7 (Spel3
// selected) and sQ holding "52", driven by a PeriodControl that talks to scripted prompts.

#include "periodcontrol.h"
#include "scriptedprompts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

namespace brovin {

struct PeriodFixture
{
    explicit PeriodFixture(int year = 2023);

    // Spel1 is spel(1).
    [[nodiscard]] QRadioButton* spel(int number) const { return controls.spel.at(number - 1); }
    // The number of the selected option button, 0 when none is.
    [[nodiscard]] int selected() const;

    int year;
    ScriptedPrompts prompts;
    QWidget window;
    QGroupBox* Frame1;
    PeriodControls controls;
    QLineEdit* sQ;
    // Every text sQ took, the program's own writes included, in order.
    QStringList changes;
    std::unique_ptr<PeriodControl> control;
};

} // namespace brovin
