/*
 * Splits a text into records of cells in one left-to-right pass, and writes a single cell back
 * with the same quoting. A Reader walks the text with one index. read alternates readCell with the
 * character that ended the cell: a delimiter closes the cell, and a line break closes the record.
 * readQuotedCell takes over any cell that opens with a quote. Lines are counted along the way, so
 * each record and the first fault carry a line number.
 */
#include "delimitedtext.h"

#include <utility>

namespace brovin {

namespace {

constexpr QChar kQuote = u'"';

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Holds only a reference to the text, so it lives within one read call; read moves its result out
// and gives the records once.
class Reader
{
public:
    Reader(const QString& text, QChar delimiter, bool quotes)
        : m_text(text), m_delimiter(delimiter), m_quotes(quotes)
    {
    }

    DelimitedText read()
    {
        // Empty text gives no records. With delimiter ";", "a\n" gives one record ["a"], because
        // nothing reopens a record after the break. "\n" gives one record with a single empty
        // cell, and "a;" gives ["a", ""].
        while (m_at < m_text.size()) {
            readCell();
            if (m_at >= m_text.size())
                break;
            if (m_text.at(m_at) == m_delimiter) {
                endCell();
                ++m_at;
                m_open = true; // a delimiter at the very end still opens a last cell
            } else {
                endRecord();
                skipLineBreak();
            }
        }
        // Closes a record that the text ends inside, without a final line break.
        if (m_open)
            endRecord();
        return std::move(m_result);
    }

private:
    void readCell()
    {
        if (m_quotes && m_text.at(m_at) == kQuote) {
            readQuotedCell();
            return;
        }
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (c == m_delimiter || isLineBreak(c))
                return;
            if (c == kQuote && m_quotes)
                fault(DelimitedText::Fault::StrayQuote, m_line);
            // A stray quote is noted but kept as an ordinary character of the cell.
            m_cell.append(c);
            m_open = true;
            ++m_at;
        }
    }

    void readQuotedCell()
    {
        // Kept so that an unclosed quote is reported at the line the cell began on, not where the
        // text ran out.
        const qsizetype startLine = m_line;
        m_record.quoted = true;
        m_open = true;
        ++m_at;
        for (;;) {
            if (m_at >= m_text.size()) {
                fault(DelimitedText::Fault::UnclosedQuote, startLine);
                return;
            }
            const QChar c = m_text.at(m_at);
            if (c == kQuote) {
                // A doubled quote stands for one and keeps the cell open: "a""b" reads as a"b.
                if (m_at + 1 < m_text.size() && m_text.at(m_at + 1) == kQuote) {
                    m_cell.append(kQuote);
                    m_at += 2;
                    continue;
                }
                ++m_at;
                break;
            }
            // A line break inside quotes belongs to the cell, but still counts as a line.
            if (c == u'\n' ||
                (c == u'\r' && !(m_at + 1 < m_text.size() && m_text.at(m_at + 1) == u'\n')))
                ++m_line;
            m_cell.append(c);
            ++m_at;
        }
        // Whatever follows the closing quote up to the cell's end is a fault, kept in the cell.
        while (m_at < m_text.size()) {
            const QChar c = m_text.at(m_at);
            if (c == m_delimiter || isLineBreak(c))
                return;
            fault(DelimitedText::Fault::TextAfterQuote, m_line);
            m_cell.append(c);
            ++m_at;
        }
    }

    void skipLineBreak()
    {
        // CRLF is consumed as one break, so it counts as one line, like a lone CR or LF.
        if (m_text.at(m_at) == u'\r' && m_at + 1 < m_text.size() && m_text.at(m_at + 1) == u'\n')
            ++m_at;
        ++m_at;
        ++m_line;
        m_recordLine = m_line;
    }

    void endCell()
    {
        m_record.cells.append(m_cell);
        m_cell.clear();
    }

    void endRecord()
    {
        endCell();
        m_record.line = m_recordLine;
        m_result.records.append(std::move(m_record));
        m_record = DelimitedRecord();
        m_open = false;
    }

    void fault(DelimitedText::Fault fault, qsizetype line)
    {
        // Only the first fault is kept; later ones are read past silently.
        if (m_result.fault != DelimitedText::Fault::None)
            return;
        m_result.fault = fault;
        m_result.faultLine = line;
    }

    const QString& m_text;
    const QChar m_delimiter;
    const bool m_quotes;
    qsizetype m_at = 0;
    qsizetype m_line = 1;
    qsizetype m_recordLine = 1;
    bool m_open = false; // the current record has begun
    QString m_cell;
    DelimitedRecord m_record;
    DelimitedText m_result;
};

} // namespace

DelimitedText readDelimited(const QString& text, QChar delimiter)
{
    return Reader(text, delimiter, true).read();
}

DelimitedText readDelimitedUnquoted(const QString& text, QChar delimiter)
{
    return Reader(text, delimiter, false).read();
}

QString quotedCell(const QString& cell, QChar delimiter)
{
    // A cell without the delimiter, a quote or a line break is written as it is, the empty cell
    // included. Otherwise quotes are doubled and the whole is wrapped: a"b with ";" becomes
    // "a""b".
    if (!cell.contains(delimiter) && !cell.contains(kQuote) && !cell.contains(u'\r') &&
        !cell.contains(u'\n'))
        return cell;
    QString quoted = cell;
    quoted.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + quoted + kQuote;
}

} // namespace brovin
