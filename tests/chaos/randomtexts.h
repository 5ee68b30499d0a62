#pragma once

// Texts a user might type, paste or answer: numbers, dates and severities, and the odd ones
// nobody means to enter (blanks, signs, NUL and right-to-left characters, surrogate pairs,
// megabytes of digits). Every choice comes from one fixed random sequence.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace brovin {

// The year the window reads day.month texts in: a leap year, so that 29.2 is a date.
inline constexpr int kChaosYear = 2024;

class RandomTexts
{
public:
    explicit RandomTexts(QRandomGenerator& random);

    [[nodiscard]] bool chance(int percent);
    [[nodiscard]] int below(int bound);
    [[nodiscard]] int between(int lowest, int highest); // both included

    // A day.month text that names a real day of the year (sometimes day.month.year, or with
    // blanks around it).
    [[nodiscard]] QString date();
    // A date that is plainly no date: 32.13, 12,7, 12.7. and the like.
    [[nodiscard]] QString brokenDate();
    // A number from 0.01 to 100 with up to two decimals.
    [[nodiscard]] QString severity();
    // Anything at all, from the empty text to a megabyte of digits.
    [[nodiscard]] QString odd();
    // odd(), but never longer than a few hundred characters.
    [[nodiscard]] QString shortOdd();
    // What is typed key by key into sNx or sQ: mostly digits, now and then other characters.
    [[nodiscard]] QString keys();
    // A count pasted into sNx: mostly small, sometimes odd.
    [[nodiscard]] QString count();
    // A period pasted into sQ: in range, too long, negative, fractional or odd.
    [[nodiscard]] QString period();

    // A series as a careful user enters it: dates mostly rising within the year, severities
    // mostly rising, with the awkward cases among them (equal neighbours, several 100s at the
    // end, tiny and near-full severities, a repeated date).
    struct Series
    {
        QStringList dates;
        QStringList severities;
    };
    [[nodiscard]] Series series(int count);

    [[nodiscard]] const QString& megabyteOfDigits();

private:
    QRandomGenerator& m_random;
    QString m_megabyte;
};

} // namespace brovin
