#include "haulmdestruction.h"

#include "format.h"
#include "periodrule.h"
#include "periodtexts.h"
#include "prompts.h"

#include <QLineEdit>

#include <cstdint>
#include <utility>

namespace brovin {

namespace {

QString numberText(std::int64_t number)
{
    return QString::fromStdString(signedNumberText(number));
}

QString tooLongMessage(std::int64_t period)
{
    return periodTooLongText(numberText(period));
}

QString zeroMessage()
{
    return QStringLiteral("Период клубнеобразования (") + numberText(0) +
           QStringLiteral(") обычно составляет от 30 до 120 дней?") + kLineBreak +
           QStringLiteral("Ошибка при вводе Даты");
}

} // namespace

HaulmDestruction::HaulmDestruction(QLineEdit* sQ, Prompts& prompts,
                                   std::function<int()> currentYear)
    : m_sQ(sQ), m_prompts(prompts), m_currentYear(std::move(currentYear))
{
}

void HaulmDestruction::run()
{
    // A loop, not a restart by recursion: the dialogue may go round any number of times.
    for (;;) {
        const CalendarDate budding = askBuddingDate();
        const CalendarDate destruction = askDestructionDate();
        // The true interval between the two calendar days, across years too.
        const std::int64_t period = daysBetween(budding, destruction);
        if (period >= 1 && period <= kLongestPeriod) {
            m_sQ->setText(QString::number(period));
            return;
        }
        if (period > kLongestPeriod)
            m_prompts.tell(tooLongMessage(period));
        else if (period == 0)
            m_prompts.tell(zeroMessage());
        // A destruction date before the budding date: both dates again, without a word.
    }
}

CalendarDate HaulmDestruction::askBuddingDate()
{
    static const DateQuestion question{
        QStringLiteral("Укажите дату бутонизации-начала цветения?"),
        QStringLiteral("Например:12 июня записываем как 12.6(с точкой между цифрами) "),
        QStringLiteral("[Например:12 июня записываем как 12.6]")};
    return askDate(question);
}

CalendarDate HaulmDestruction::askDestructionDate()
{
    static const DateQuestion question{
        QStringLiteral("Укажите дату уничтожения ботвы?"),
        QStringLiteral("Например:12 сентября записываем как 12.9") + kLineBreak +
            QStringLiteral("(с точкой между цифрами) "),
        QStringLiteral("[Например:12 сентября записываем как 12.9]")};
    return askDate(question);
}

CalendarDate HaulmDestruction::askDate(const DateQuestion& question)
{
    QString previous;
    for (;;) {
        const QString answer = m_prompts.ask(question.prompt, question.title, previous);
        if (const auto date = readDate(answer.toStdString(), m_currentYear()))
            return *date;
        // Cancel gives the empty text and lands here too: there is no leaving without a date.
        m_prompts.tell(dateErrorMessage(answer, question.example));
        previous = answer;
    }
}

} // namespace brovin
