#include "periodcheck.h"

#include "periodrule.h"
#include "periodtexts.h"
#include "prompts.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace brovin {

namespace {

const QString kCorrectionTitle = QStringLiteral("Ошибка при вводе");
const QString kCorrectionPrompt = periodTooLongText();

} // namespace

PeriodCheck::PeriodCheck(QLineEdit* sQ, Prompts& prompts) : m_sQ(sQ), m_prompts(prompts) {}

void PeriodCheck::periodCheck()
{
    // A change made by the loop below: the loop reads sQ again itself.
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);

    // The correction prompt comes back only while the period is above 120: once an answer
    // reads as a valid period the check ends, so no further prompt can replace that period.
    for (;;) {
        const PeriodReading reading = readPeriod(m_sQ->text().toStdString());
        write(QString::fromStdString(reading.text));
        if (reading.verdict == PeriodReading::Verdict::Accepted)
            return;
        // The answer replaces sQ's text as given, unfiltered; the check then starts again.
        write(askCorrection());
    }
}

void PeriodCheck::write(const QString& text)
{
    m_sQ->setText(text);
}

QString PeriodCheck::askCorrection()
{
    return m_prompts.ask(kCorrectionPrompt, kCorrectionTitle, m_sQ->text());
}

} // namespace brovin
