#include "periodcheck.h"

#include "periodrule.h"
#include "prompts.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <cstdint>

namespace {

const QString kCorrectionTitle = QStringLiteral("Ошибка при вводе");
const QString kCorrectionPrompt =
    QStringLiteral("Период клубнеобразования обычно не превышает 3 месяца?") + QChar(u'\r') +
    QStringLiteral("Укажите период от бутонизации до гибели ботвы в днях");

} // namespace

PeriodCheck::PeriodCheck(QLineEdit* sQ, Prompts& prompts) : m_sQ(sQ), m_prompts(prompts) {}

void PeriodCheck::periodCheck()
{
    // A change made by the loop below: the loop reads sQ again itself.
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);

    // Runs of the check that wrote a number above 120 over a different text (" 200" becoming
    // "200") and so started a nested run; each still shows its correction prompt, with sQ's
    // text of that moment, once the nested runs have left a valid period.
    std::uint64_t owedPrompts = 0;
    for (;;) {
        const brovin::PeriodReading reading = brovin::readPeriod(m_sQ->text().toStdString());
        const bool changed = write(QString::fromStdString(reading.text));
        if (reading.verdict == brovin::PeriodReading::Verdict::Accepted) {
            if (owedPrompts == 0)
                return;
            --owedPrompts;
        } else if (changed) {
            ++owedPrompts;
            continue;
        }
        // The answer replaces sQ's text as given, unfiltered; the check then starts again.
        write(askCorrection());
    }
}

bool PeriodCheck::write(const QString& text)
{
    const QString before = m_sQ->text();
    m_sQ->setText(text);
    return m_sQ->text() != before;
}

QString PeriodCheck::askCorrection()
{
    return m_prompts.ask(kCorrectionPrompt, kCorrectionTitle, m_sQ->text());
}
