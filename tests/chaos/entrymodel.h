#pragma once

// What the dates and severities of the series must read after each event: a copy of sTx and
// sX kept by the rules of assessment entry, fed with the answers the prompts gave.
//
// - A rebuild (any change of sNx's text) leaves the blank entry " " in every row.
// - A pasted table gives each row the texts the table's model expects.
// - A prompt's accepted answer replaces the entry.
// - A prompt without an answer leaves the entry as it was, except that a follow-up prompt or a
//   prompt from sNuch turns the blank entry into the empty text "".
//
// Each handler is replayed against the boxes the event showed, which must be exactly the
// boxes the rules call for, with the current entry offered in each.

#include "exchangereader.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace brovin {

class EntryModel
{
public:
    explicit EntryModel(int year);

    void rebuild(std::int64_t count);
    // A table pasted or a file opened: the entries after the rebuild.
    void setEntries(const QStringList& dates, const QStringList& severities);
    [[nodiscard]] const QStringList& dates() const { return m_dates; }
    [[nodiscard]] const QStringList& severities() const { return m_severities; }

    // The selection of a row of sTx, sX or sNuch.
    void selectDate(int row, ExchangeReader& boxes);
    void selectSeverity(int row, ExchangeReader& boxes);
    void selectAssessment(int row, ExchangeReader& boxes);
    // A click on Alluch or AllsX with the count sNx reads.
    void enterAllDates(std::int64_t count, ExchangeReader& boxes);
    void enterAllSeverities(std::int64_t count, ExchangeReader& boxes);

    // The largest count the lists are built for.
    static constexpr std::int64_t kLargestCount = 32767;

private:
    [[nodiscard]] std::optional<QString> askDate(int row, ExchangeReader& boxes) const;
    [[nodiscard]] std::optional<QString> askSeverity(int row, ExchangeReader& boxes) const;

    int m_year;
    QStringList m_dates;
    QStringList m_severities;
};

} // namespace brovin
