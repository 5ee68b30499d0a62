#pragma once

#include "conversions.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace brovin {

class Prompts;

// The haulm-destruction dialogue: the period from the budding date to the date the haulm was
// destroyed, written into sQ once it lies from 1 to 120 days.
class HaulmDestruction
{
public:
    HaulmDestruction(QLineEdit* sQ, Prompts& prompts, std::function<int()> currentYear);

    // Asks both dates, again from the start after an implausible period, until the period
    // lies from 1 to 120 days; then writes it into sQ.
    void run();

    // Each asks until the answer is a date; a refused answer fills the field of the next ask.
    [[nodiscard]] CalendarDate askBuddingDate();
    [[nodiscard]] CalendarDate askDestructionDate();

private:
    struct DateQuestion
    {
        QString title;
        QString prompt;
        QString example; // closes the error message
    };
    [[nodiscard]] CalendarDate askDate(const DateQuestion& question);

    QLineEdit* const m_sQ;
    Prompts& m_prompts;
    std::function<int()> m_currentYear;
};

} // namespace brovin
