#include "haulmdestruction.h"

#include "calculation.h"
#include "periodrule.h"
#include "prompts.h"

#include <QLineEdit>

#include <cstdint>
#include <utility>

namespace {

const QChar kLineBreak = QChar(u'\r');

QString numberText(std::int64_t number)
{
    return QString::fromStdString(brovin::signedNumberText(number));
}

QString tooLongMessage(std::int64_t period)
{
    return QStringLiteral("Период клубнеобразования (") + numberText(period) +
           QStringLiteral(")обычно не превышает 3 месяца?") + kLineBreak +
           QStringLiteral("Укажите период от бутонизации до гибели ботвы в днях");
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
        const GivenDate budding = askBuddingDate();
        const GivenDate destruction = askDestructionDate();
        // The true interval between the two calendar days, across years too.
        const std::int64_t period = brovin::daysBetween(budding.date, destruction.date);
        if (period >= 1 && period <= brovin::kLongestPeriod) {
            m_sQ->setText(QString::number(period));
            return;
        }
        if (period > brovin::kLongestPeriod)
            m_prompts.tell(tooLongMessage(period));
        else if (period == 0)
            m_prompts.tell(zeroMessage());
        // A destruction date before the budding date: both dates again, without a word.
    }
}

HaulmDestruction::GivenDate HaulmDestruction::askBuddingDate()
{
    static const DateQuestion question{
        QStringLiteral("Укажите дату бутонизации-начала цветения?"),
        QStringLiteral("Например:12 июня записываем как 12.6(с точкой между цифрами) "),
        QStringLiteral("[Например:12 июня записываем как 12.6]")};
    return askDate(question);
}

HaulmDestruction::GivenDate HaulmDestruction::askDestructionDate()
{
    static const DateQuestion question{
        QStringLiteral("Укажите дату уничтожения ботвы?"),
        QStringLiteral("Например:12 сентября записываем как 12.9") + kLineBreak +
            QStringLiteral("(с точкой между цифрами) "),
        QStringLiteral("[Например:12 сентября записываем как 12.9]")};
    return askDate(question);
}

HaulmDestruction::GivenDate HaulmDestruction::askDate(const DateQuestion& question)
{
    QString previous;
    for (;;) {
        const QString answer = m_prompts.ask(question.prompt, question.title, previous);
        if (const auto date = brovin::readDate(answer.toStdString(), m_currentYear()))
            return {answer, *date};
        // Cancel gives the empty text and lands here too: there is no leaving without a date.
        m_prompts.tell(QStringLiteral("Ошибка ввода даты (") + answer + QStringLiteral(") ") +
                       question.example);
        previous = answer;
    }
}
