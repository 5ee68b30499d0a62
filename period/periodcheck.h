#pragma once

#include <QString>

class QLineEdit;

namespace brovin {

class Prompts;

// The period check: keeps sQ's text a whole number of days from 1 to 120, asking for a
// correction while the number is above 120.
//
// Each of the check's own writes into sQ is a change of sQ's text and so a run of the check
// nested inside the running one. Those nested runs are carried out by the running check's
// loop instead of by recursion, so that a user who refuses the correction prompt again and
// again never deepens the call stack.
class PeriodCheck
{
public:
    PeriodCheck(QLineEdit* sQ, Prompts& prompts);

    PeriodCheck(const PeriodCheck&) = delete;
    PeriodCheck& operator=(const PeriodCheck&) = delete;

    // The handler of every change of sQ's text.
    void periodCheck();

private:
    void write(const QString& text);
    [[nodiscard]] QString askCorrection();

    QLineEdit* const m_sQ;
    Prompts& m_prompts;
    bool m_running = false;
};

} // namespace brovin
