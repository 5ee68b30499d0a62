/*
 * Replays the two dialogues that write the period box: the correction prompts that follow a too
 * long period, and the haulm-destruction dialogue of two dates. Each function walks the
 * ExchangeReader in the order the boxes must appear, judges every answer with readPeriod or
 * readDate, and returns the text the period box must read. A mismatch sets boxes.failed(), which
 * ends every loop here.
 */
#include "periodmodel.h"

#include "conversions.h"
#include "periodrule.h"

#include <QRegularExpression>
#include <cstdint>
#include <optional>

namespace brovin {

namespace {

// Must equal the correction title RandomPrompts answers for, so the same boxes are recognised on
// both sides.
const QString kCorrectionTitle = QStringLiteral("Ошибка при вводе");

struct DateQuestion
{
    QString title;
    QString example;
};

const DateQuestion kBudding{QStringLiteral("Укажите дату бутонизации-начала цветения?"),
                            QStringLiteral("[Например:12 июня записываем как 12.6]")};
const DateQuestion kDestruction{QStringLiteral("Укажите дату уничтожения ботвы?"),
                                QStringLiteral("[Например:12 сентября записываем как 12.9]")};

// Asks until the answer is a date; each refused answer is offered in the next ask.
std::optional<CalendarDate> askUntilDate(ExchangeReader& boxes, const DateQuestion& question,
                                         int year)
{
    // The first ask offers the empty text; each later one offers the answer just refused.
    QString previous;
    while (!boxes.failed()) {
        const QString answer = boxes.input(question.title, previous);
        // Only a mismatch leaves the loop here; any answer, the empty one included, goes to
        // readDate.
        if (boxes.failed())
            break;
        if (const auto date = readDate(answer.toStdString(), year))
            return date;
        boxes.message(QStringLiteral("Ошибка ввода даты (") + answer + QStringLiteral(") ") +
                      question.example);
        previous = answer;
    }
    return std::nullopt;
}

QString numberText(std::int64_t number)
{
    // Negative numbers carry their own minus sign; others get a leading space, so 150 reads "
    // 150".
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}

} // namespace

std::optional<QString> replayCorrections(ExchangeReader& boxes)
{
    // With no correction box next nothing is read, and the caller keeps the period box's text.
    if (!boxes.nextIsInput(kCorrectionTitle))
        return std::nullopt;
    static const QRegularExpression tooLong(QStringLiteral("^[1-9][0-9]*$"));
    // The first prompt offers what the check found in sQ: a whole number above 120.
    std::optional<Exchange> ask = boxes.inputTitled(kCorrectionTitle);
    // The first prompt must offer a whole number without leading zero above 120, such as "121" but
    // not "0121" or "120"; anything else is recorded as a mismatch.
    if (ask && !(tooLong.match(ask->box.defaultText).hasMatch() &&
                 leadingNumber(ask->box.defaultText.toStdString()) > 120)) {
        boxes.fail(QStringLiteral("correction prompt offered %1").arg(shown(ask->box.defaultText)));
    }
    while (!boxes.failed()) {
        // Each answer is read as a period; an accepted one is the final text, otherwise the next
        // prompt must offer readPeriod's text for it and its answer is read in turn.
        const PeriodReading reading = readPeriod(ask->answer.toStdString());
        const QString text = QString::fromStdString(reading.text);
        if (reading.verdict == PeriodReading::Verdict::Accepted)
            return text;
        const QString next = boxes.input(kCorrectionTitle, text);
        if (boxes.failed())
            break;
        ask->answer = next;
    }
    return std::nullopt;
}

QString replayHaulmDestruction(ExchangeReader& boxes, int year)
{
    while (!boxes.failed()) {
        // askUntilDate returns nothing only after a mismatch, so a missing date ends the dialogue.
        const auto budding = askUntilDate(boxes, kBudding, year);
        const auto destruction = askUntilDate(boxes, kDestruction, year);
        if (!budding || !destruction)
            break;
        // A period from 1 to kLongestPeriod is written as its number of days, so a count of 49
        // gives "49".
        const std::int64_t period = daysBetween(*budding, *destruction);
        if (period >= 1 && period <= kLongestPeriod)
            return QString::number(period);
        // A too long or zero period must be followed by its message, then both dates are asked
        // again; a negative period shows no message and the dialogue restarts at once.
        if (period > kLongestPeriod)
            boxes.message(QStringLiteral("Период клубнеобразования (") + numberText(period) +
                          QStringLiteral(")обычно не превышает 3 месяца?\r") +
                          QStringLiteral("Укажите период от бутонизации до гибели ботвы в днях"));
        else if (period == 0)
            boxes.message(QStringLiteral("Период клубнеобразования ( 0) обычно составляет от 30 "
                                         "до 120 дней?\rОшибка при вводе Даты"));
    }
    // After a mismatch the expected result is the empty text.
    return QString();
}

} // namespace brovin
