#pragma once

#include "haulmdestruction.h"
#include "periodcheck.h"
#include "periodcontrols.h"

#include <QObject>

#include <functional>

namespace brovin {

class Prompts;

// The tuber-formation period in the main window: a click on a ripeness group (Spel1 to Spel6)
// writes its period into sQ, a click on Spel7 runs the haulm-destruction dialogue, and every
// change of sQ's text runs the period check. The option buttons' selection is the toolkit's.
class PeriodControl : public QObject
{
    Q_OBJECT

public:
    PeriodControl(const PeriodControls& controls, Prompts& prompts,
                  std::function<int()> currentYear, QObject* parent = nullptr);

    // A click on ripeness group `group` (0 for Spel1 .. 5 for Spel6), also when it is the
    // group already selected: writes the group's period with its blank in front.
    void ripenessGroupClicked(int group);
    void haulmDestructionClicked();
    void periodCheck();

private:
    PeriodControls m_controls;
    PeriodCheck m_check;
    HaulmDestruction m_haulmDestruction;
};

} // namespace brovin
