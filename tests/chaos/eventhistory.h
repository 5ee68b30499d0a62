#pragma once

// The last events of a run with the boxes they showed, for the failure message: with the
// fixed random sequence they tell how to reach the failure again.

#include "randomprompts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace brovin {

class EventHistory
{
public:
    void begin(int number, const QString& event);
    void note(const QList<Exchange>& exchanges);
    [[nodiscard]] QString report() const;

    static constexpr qsizetype kKept = 12;

private:
    QStringList m_events;
};

} // namespace brovin
