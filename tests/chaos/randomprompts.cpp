/*
 * Answers the window's input boxes during a run: each ask draws an answer from RandomTexts by the
 * box's title and records the box with that answer, and each tell records a message, so the
 * event's boxes can later be replayed through ExchangeReader. beginEvent must be called before
 * each event to clear the record, the ask count and m_series. Past kPatience asks in one event,
 * the budding, destruction and correction prompts get fixed answers instead of random ones.
 */
#include "randomprompts.h"

#include "conversions.h"

#include <QDate>
#include <QRegularExpression>

namespace brovin {

namespace {

const QString kBuddingTitle = QStringLiteral("Укажите дату бутонизации-начала цветения?");
const QString kDestructionTitle = QStringLiteral("Укажите дату уничтожения ботвы?");
const QString kCorrectionTitle = QStringLiteral("Ошибка при вводе");

} // namespace

RandomPrompts::RandomPrompts(RandomTexts& texts) : m_texts(texts) {}

void RandomPrompts::beginEvent()
{
    m_exchanges.clear();
    m_asks = 0;
    m_series = {};
}

QString RandomPrompts::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Counted before the answer is drawn, so ask number kPatience is still patient and the next
    // one is not.
    ++m_asks;
    const QString answer = answerFor(title, defaultText);
    // The record keeps the title and offered text beside the answer, which the models later check
    // box by box.
    m_exchanges.append({ScriptedPrompts::input(prompt, title, defaultText), answer});
    return answer;
}

void RandomPrompts::tell(const QString& text)
{
    m_exchanges.append({ScriptedPrompts::message(text), QString()});
}

QString RandomPrompts::answerFor(const QString& title, const QString& defaultText)
{
    RandomTexts& t = m_texts;
    const bool patient = m_asks <= kPatience;
    // Budding answers are mostly a valid date, sometimes the offered text, otherwise a broken or
    // odd text; an answer that passes isDate is remembered for the destruction date.
    if (title == kBuddingTitle) {
        QString answer;
        if (!patient)
            answer = QStringLiteral("1.6");
        else if (t.chance(70))
            answer = t.date();
        else if (t.chance(30))
            answer = defaultText;
        else
            answer = t.chance(50) ? t.brokenDate() : t.shortOdd();
        if (isDate(answer.toStdString(), kChaosYear))
            m_budding = answer;
        return answer;
    }
    if (title == kDestructionTitle)
        return patient ? destructionDate(defaultText) : QStringLiteral("20.7");
    if (title == kCorrectionTitle) {
        if (!patient)
            return QStringLiteral("60");
        // Of eight draws, two give a period from 1 to 120, one a too long period, one the empty
        // text, one the offered text, and three a period text or an odd one.
        switch (t.below(8)) {
        case 0:
        case 1:
            return QString::number(t.between(1, 120));
        case 2:
            return QString::number(t.between(121, 99999));
        case 3:
            return QString();
        case 4:
            return defaultText;
        default:
            return t.chance(20) ? t.period() : t.shortOdd();
        }
    }
    // The date or severity of one assessment.
    const bool date = title.startsWith(QStringLiteral("Укажите дату"));
    static const QRegularExpression number(QStringLiteral("  (\\d+) учета\\?$"));
    // The row comes from the number at the title's end, so a title ending in 12 gives row 11;
    // without a match the capture is empty, toInt gives 0 and the row is -1.
    const qsizetype row = number.match(title).captured(1).toInt() - 1;
    const QStringList& planned = date ? m_series.dates : m_series.severities;
    // A planned series entry answers its row unless the small chance draws a random answer
    // instead.
    if (row >= 0 && row < planned.size() && !t.chance(3))
        return planned.at(row);
    // Of twenty draws, two accept the offered text, two cancel, two give broken dates or edge
    // severities, three give odd texts, and the rest a plausible date or severity.
    switch (t.below(20)) {
    case 0:
    case 1:
        return defaultText; // OK on the text offered
    case 2:
    case 3:
        return QString(); // Cancel
    case 4:
        return date ? t.brokenDate() : QStringLiteral("100");
    case 5:
        return date ? t.brokenDate()
                    : QStringList{"0",   "0.0", "abc", " ",  "100.5",  "-3",
                                  "250", "0,5", "1e9", "-0", "99.995", "100.0000000000000001"}
                          .at(t.below(12));
    case 6:
    case 7:
    case 8:
        return t.chance(3) ? t.odd() : t.shortOdd();
    default:
        return date ? t.date() : t.severity();
    }
}

QString RandomPrompts::destructionDate(const QString& defaultText)
{
    RandomTexts& t = m_texts;
    // Most destruction dates fall some weeks after the budding date, as in the field.
    const auto budding = readDate(m_budding.toStdString(), kChaosYear);
    // With a remembered budding date, most answers add -5 to 150 days to it as day.month.year, so
    // 1.6 plus 49 days gives 20.7 of the same year.
    if (budding && t.chance(60)) {
        const QDate day =
            QDate(budding->year, budding->month, budding->day).addDays(t.between(-5, 150));
        return QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year());
    }
    // Otherwise a random date, the offered text, or a broken or odd text.
    if (t.chance(50))
        return t.date();
    if (t.chance(30))
        return defaultText;
    return t.chance(50) ? t.brokenDate() : t.shortOdd();
}

} // namespace brovin
