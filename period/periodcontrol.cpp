/*
 * Wires the period controls to their handlers. sQ's textChanged runs the period check, Spel1 to
 * Spel6 each write their group's period, and Spel7 runs the haulm-destruction dialogue. The check
 * and the dialogue share sQ and the prompts, so any write that changes sQ's text, including the
 * dialogue's result, passes through the check.
 */
#include "periodcontrol.h"

#include "format.h"
#include "ripenessgroups.h"

#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace brovin {

PeriodControl::PeriodControl(const PeriodControls& controls, Prompts& prompts,
                             std::function<int()> currentYear, QObject* parent)
    : QObject(parent), m_controls(controls), m_check(controls.sQ, prompts),
      m_haulmDestruction(controls.sQ, prompts, std::move(currentYear))
{
    Q_ASSERT(m_controls.sQ);
    connect(m_controls.sQ, &QLineEdit::textChanged, this, &PeriodControl::periodCheck);
    // clicked, not toggled: a click on the group already selected writes its period again.
    for (int group = 0; group < static_cast<int>(kGroupPeriods.size()); ++group) {
        Q_ASSERT(m_controls.spel[group]);
        connect(m_controls.spel[group], &QRadioButton::clicked, this,
                [this, group] { ripenessGroupClicked(group); });
    }
    // Index 6 is Spel7. The loop above covers only indices 0 to 5, one for each entry of
    // kGroupPeriods.
    Q_ASSERT(m_controls.spel[6]);
    connect(m_controls.spel[6], &QRadioButton::clicked, this,
            &PeriodControl::haulmDestructionClicked);
}

void PeriodControl::ripenessGroupClicked(int group)
{
    // For example, group 2 writes " 52". The check then reads 52, accepts it and writes "52",
    // dropping the blank.
    m_controls.sQ->setText(QString::fromStdString(signedNumberText(kGroupPeriods.at(group))));
}

void PeriodControl::haulmDestructionClicked()
{
    m_haulmDestruction.run();
}

void PeriodControl::periodCheck()
{
    m_check.periodCheck();
}

} // namespace brovin
