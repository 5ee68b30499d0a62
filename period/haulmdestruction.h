#pragma once

#include "conversions.h"

#include <QString>

#include <functional>

class QLineEdit;
class Prompts;

// The haulm-destruction dialogue: the period from the budding date to the date the haulm was
// destroyed, written into sQ once it lies from 1 to 120 days.
class HaulmDestruction
{
public:
    // A date as the user typed it, and the calendar day it named when it was read.
    struct GivenDate
    {
        QString text;
        brovin::CalendarDate date;
    };

    HaulmDestruction(QLineEdit* sQ, Prompts& prompts, std::function<int()> currentYear);

    // Asks both dates, again from the start after an implausible period, until the period
    // lies from 1 to 120 days; then writes it into sQ.
    void run();

    // Each asks until the answer is a date; a refused answer fills the field of the next ask.
    [[nodiscard]] GivenDate askBuddingDate();
    [[nodiscard]] GivenDate askDestructionDate();

private:
    struct DateQuestion
    {
        QString title;
        QString prompt;
        QString example; // closes the error message
    };
    [[nodiscard]] GivenDate askDate(const DateQuestion& question);

    QLineEdit* const m_sQ;
    Prompts& m_prompts;
    std::function<int()> m_currentYear;
};
