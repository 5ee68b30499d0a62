/*
 * Reads the boxes of one event in order with m_next as the cursor, each call checking that the
 * next box is the one the model expects. The first mismatch is kept by fail, and once m_problem is
 * set every read returns nothing without moving the cursor, so the model's replay can run on to
 * its end. finish then reports that problem, or any box left unread.
 */
#include "exchangereader.h"

namespace brovin {

ExchangeReader::ExchangeReader(const QList<Exchange>& exchanges) : m_exchanges(exchanges) {}

QString ExchangeReader::input(const QString& title, const QString& defaultText)
{
    const std::optional<Exchange> exchange = inputTitled(title);
    if (!exchange)
        return QString();
    // A box with the right title but another offered text is a mismatch; the empty text returned
    // makes the caller treat it as cancelled.
    if (exchange->box.defaultText != defaultText) {
        fail(QStringLiteral("input box %1 offered %2, expected %3")
                 .arg(shown(title), shown(exchange->box.defaultText), shown(defaultText)));
        return QString();
    }
    return exchange->answer;
}

std::optional<Exchange> ExchangeReader::inputTitled(const QString& title)
{
    // After a problem nothing is read, which keeps m_next at the first mismatch for describeNext.
    if (!m_problem.isEmpty())
        return std::nullopt;
    if (!nextIsInput(title)) {
        fail(QStringLiteral("expected input box %1, got %2").arg(shown(title), describeNext()));
        return std::nullopt;
    }
    return m_exchanges.at(m_next++);
}

void ExchangeReader::message(const QString& text)
{
    if (!m_problem.isEmpty())
        return;
    // A message must match its whole text; atEnd is checked first so at() never reads past the
    // list.
    if (atEnd() || m_exchanges.at(m_next).box.kind != Box::Kind::Message ||
        m_exchanges.at(m_next).box.text != text) {
        fail(QStringLiteral("expected message %1, got %2").arg(shown(text), describeNext()));
        return;
    }
    ++m_next;
}

std::optional<QString> ExchangeReader::anyMessage()
{
    // Unlike message, finding no message here is not a problem; the caller decides what that
    // means.
    if (!m_problem.isEmpty() || atEnd() || m_exchanges.at(m_next).box.kind != Box::Kind::Message)
        return std::nullopt;
    return m_exchanges.at(m_next++).box.text;
}

bool ExchangeReader::nextIsInput(const QString& title) const
{
    return !atEnd() && m_exchanges.at(m_next).box.kind == Box::Kind::Input &&
           m_exchanges.at(m_next).box.title == title;
}

QString ExchangeReader::nextInputTitle() const
{
    if (atEnd() || m_exchanges.at(m_next).box.kind != Box::Kind::Input)
        return QString();
    return m_exchanges.at(m_next).box.title;
}

void ExchangeReader::fail(const QString& problem)
{
    // Later problems are ignored, as they usually follow from the first divergence.
    if (m_problem.isEmpty())
        m_problem = problem;
}

QString ExchangeReader::finish() const
{
    if (!m_problem.isEmpty())
        return m_problem;
    // Boxes left over mean the window showed more than the model accounted for.
    if (!atEnd())
        return QStringLiteral("unexpected box: %1").arg(describeNext());
    return QString();
}

QString ExchangeReader::describeNext() const
{
    if (atEnd())
        return QStringLiteral("no further box");
    const Box& box = m_exchanges.at(m_next).box;
    if (box.kind == Box::Kind::Message)
        return QStringLiteral("message %1").arg(shown(box.text));
    return QStringLiteral("input box %1 offering %2").arg(shown(box.title), shown(box.defaultText));
}

QString shown(const QString& text)
{
    constexpr qsizetype kLongest = 40;
    const QString head = text.size() > kLongest ? text.left(kLongest) : text;
    QString out = QStringLiteral("\"");
    for (const QChar c : head) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 ||
                 (c.unicode() >= 0x7f && !(c.unicode() >= 0x400 && c.unicode() < 0x500)))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += QLatin1Char('"');
    if (text.size() > kLongest)
        out += QStringLiteral("...(%1 characters)").arg(text.size());
    return out;
}

} // namespace brovin
