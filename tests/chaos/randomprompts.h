#pragma once

// A stand-in for the modal boxes that answers every input box at once with a random text
// from the fixed random sequence: a fitting answer, the text offered, Cancel, or nonsense.
// It records every box of the current event and what it answered.
//
// The haulm-destruction dialogue and the period check's correction prompt end only on a
// valid answer; after a number of asks within one event the answers become ones that end
// them, so a run never hangs.

#include "randomtexts.h"
#include "scriptedprompts.h"

#include <QList>

namespace brovin {

struct Exchange
{
    Box box;
    QString answer; // input boxes only
};

class RandomPrompts final : public Prompts
{
public:
    explicit RandomPrompts(RandomTexts& texts);

    [[nodiscard]] QString ask(const QString& prompt, const QString& title,
                              const QString& defaultText) override;
    void tell(const QString& text) override;
    void beep() override { ++m_beeps; }

    // Forgets the boxes and the series of the previous event.
    void beginEvent();
    // Answers the date and severity prompts of this event from the series, mostly.
    void plan(const RandomTexts::Series& series) { m_series = series; }
    [[nodiscard]] const QList<Exchange>& exchanges() const { return m_exchanges; }
    [[nodiscard]] int beeps() const { return m_beeps; }

    // Asks within one event after which the endless dialogues get answers that end them.
    static constexpr int kPatience = 12;

private:
    [[nodiscard]] QString answerFor(const QString& title, const QString& defaultText);
    [[nodiscard]] QString destructionDate(const QString& defaultText);

    RandomTexts& m_texts;
    QList<Exchange> m_exchanges;
    int m_asks = 0;
    int m_beeps = 0;
    QString m_budding; // the last budding date that was a date
    RandomTexts::Series m_series;
};

} // namespace brovin
