/*
 * Keeps a rolling log of the last kKept events, each line followed by the boxes it showed, and
 * joins it into one indented report.
 */
#include "eventhistory.h"

#include "exchangereader.h"

namespace brovin {

void EventHistory::begin(int number, const QString& event)
{
    // Drops the oldest entry once kKept are held, so the report never grows past the last twelve
    // events.
    if (m_events.size() == kKept)
        m_events.removeFirst();
    m_events.append(QStringLiteral("#%1 %2").arg(number).arg(event));
}

void EventHistory::note(const QList<Exchange>& exchanges)
{
    // Boxes noted before any begin have no event to attach to and are dropped.
    if (m_events.isEmpty())
        return;
    QString& last = m_events.last();
    // Only the first eight boxes are listed, followed by the total, so a long event stays
    // readable.
    constexpr qsizetype kShownBoxes = 8;
    for (qsizetype i = 0; i < exchanges.size() && i < kShownBoxes; ++i) {
        const Exchange& e = exchanges.at(i);
        if (e.box.kind == Box::Kind::Message)
            last += QStringLiteral("\n      message %1").arg(shown(e.box.text));
        else
            last += QStringLiteral("\n      ask %1 offering %2 -> %3")
                        .arg(shown(e.box.title), shown(e.box.defaultText), shown(e.answer));
    }
    if (exchanges.size() > kShownBoxes)
        last += QStringLiteral("\n      ... %1 boxes in all").arg(exchanges.size());
}

QString EventHistory::report() const
{
    return QStringLiteral("last events:\n    ") + m_events.join(QStringLiteral("\n    "));
}

} // namespace brovin
