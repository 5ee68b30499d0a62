/*
 * Keeps the expected dates and severities of each assessment row and replays each entry handler
 * against the boxes an event showed. Every select or enter method goes through askDate or
 * askSeverity, which read the next input box from the ExchangeReader, check that it offered the
 * row's current entry, and validate the answer; a refused answer must be followed by the matching
 * error message. rebuild or setEntries must run before any select call, since the handlers index
 * the lists by row.
 */
#include "entrymodel.h"

#include "conversions.h"

namespace brovin {

namespace {

// The blank entry each row holds after a rebuild; writeResult and the follow-up checks compare
// against it to tell an untouched row from one already answered.
const QString kBlank = QStringLiteral(" ");

QString dateTitle(int row)
{
    // Titles number rows from 1, so row 0 is asked as "1", and the text must equal the shown box's
    // title exactly because ExchangeReader compares titles for equality.
    return QStringLiteral("Укажите дату  %1 учета?").arg(row + 1);
}

QString severityTitle(int row)
{
    return QStringLiteral("Укажите пораженность  %1 учета?").arg(row + 1);
}

double leadingNumber(const QString& text)
{
    return brovin::leadingNumber(text.toStdString());
}

// A result written without testing it.
void writeResult(QString& entry, const std::optional<QString>& result)
{
    // An accepted answer replaces the entry; with no answer only a blank entry changes, to the
    // empty text, and any other entry is kept.
    if (result)
        entry = *result;
    else if (entry == kBlank)
        entry = QString();
}

} // namespace

EntryModel::EntryModel(int year) : m_year(year) {}

void EntryModel::rebuild(std::int64_t count)
{
    // A count below 1 or above kLargestCount builds no rows, so rebuild(0) or rebuild(40000)
    // leaves both lists empty.
    const qsizetype rows = count < 1 || count > kLargestCount ? 0 : count;
    m_dates = QStringList(rows, kBlank);
    m_severities = QStringList(rows, kBlank);
}

void EntryModel::setEntries(const QStringList& dates, const QStringList& severities)
{
    m_dates = dates;
    m_severities = severities;
}

std::optional<QString> EntryModel::askDate(int row, ExchangeReader& boxes) const
{
    // After a mismatch input returns the empty text, so failed() is checked before the answer is
    // judged and nothing is written.
    const QString answer = boxes.input(dateTitle(row), m_dates.at(row));
    if (boxes.failed())
        return std::nullopt;
    if (isDate(answer.toStdString(), m_year))
        return answer;
    boxes.message(QStringLiteral("Ошибка ввода даты (") + answer +
                  QStringLiteral(") [Например:12 июля записываем как 12.7]"));
    return std::nullopt;
}

std::optional<QString> EntryModel::askSeverity(int row, ExchangeReader& boxes) const
{
    QString answer = boxes.input(severityTitle(row), m_severities.at(row));
    // A cancelled box gives the empty answer and no result, with no message expected.
    if (boxes.failed() || answer.isEmpty())
        return std::nullopt;
    // An answer whose leading number reads as zero is replaced by "0.01" before the range check,
    // and that text is what gets stored.
    if (leadingNumber(answer) == 0.0)
        answer = QStringLiteral("0.01");
    const double value = leadingNumber(answer);
    // An answer reading, for example, 250 must be followed by the range message and gives no
    // result.
    if (value < 0.0 || value > 100.0) {
        boxes.message(QStringLiteral("Величина пораженности ( ") + answer +
                      QStringLiteral(" ) может колебаться от 0 до to 100%"));
        return std::nullopt;
    }
    return answer;
}

void EntryModel::selectDate(int row, ExchangeReader& boxes)
{
    const std::optional<QString> date = askDate(row, boxes);
    if (!date)
        return;
    m_dates[row] = *date;
    // The follow-up severity prompt is expected only while the row's severity is still blank, and
    // its outcome goes through writeResult.
    if (m_severities.at(row) == kBlank)
        writeResult(m_severities[row], askSeverity(row, boxes));
}

void EntryModel::selectSeverity(int row, ExchangeReader& boxes)
{
    const std::optional<QString> severity = askSeverity(row, boxes);
    if (!severity)
        return;
    m_severities[row] = *severity;
    // Likewise the date prompt follows only for a blank date.
    if (m_dates.at(row) == kBlank)
        writeResult(m_dates[row], askDate(row, boxes));
}

void EntryModel::selectAssessment(int row, ExchangeReader& boxes)
{
    // Both prompts are asked in turn, so the severity is asked even when the date was refused;
    // after a mismatch the second ask reads nothing and only blank entries change.
    writeResult(m_dates[row], askDate(row, boxes));
    writeResult(m_severities[row], askSeverity(row, boxes));
}

void EntryModel::enterAllDates(std::int64_t count, ExchangeReader& boxes)
{
    // Stops at the count, at the rows built or at the first mismatch; a refused or cancelled date
    // leaves the row unchanged, as these prompts are not follow-ups.
    for (int k = 0; k < count && k < m_dates.size() && !boxes.failed(); ++k) {
        if (const std::optional<QString> date = askDate(k, boxes))
            m_dates[k] = *date;
    }
}

void EntryModel::enterAllSeverities(std::int64_t count, ExchangeReader& boxes)
{
    for (int k = 0; k < count && k < m_severities.size() && !boxes.failed(); ++k) {
        if (const std::optional<QString> severity = askSeverity(k, boxes))
            m_severities[k] = *severity;
    }
}

} // namespace brovin
