#pragma once

// Walks through the boxes one event showed, in order, while a model of the handlers says
// which box must come next. The first box that differs from the expected one is kept as the
// problem; after it every input box reads as cancelled.

#include "randomprompts.h"

#include <QList>
#include <QString>
#include <optional>

namespace brovin {

class ExchangeReader
{
public:
    explicit ExchangeReader(const QList<Exchange>& exchanges);

    // The next box must be an input box with this title and text offered: its answer.
    QString input(const QString& title, const QString& defaultText);
    // The next box must be an input box with this title: the box and its answer.
    std::optional<Exchange> inputTitled(const QString& title);
    // The next box must be this message.
    void message(const QString& text);
    // The text of the next box when it is a message, which is then read.
    std::optional<QString> anyMessage();
    // True when the next box is an input box titled so (nothing is read).
    [[nodiscard]] bool nextIsInput(const QString& title) const;
    [[nodiscard]] bool atEnd() const { return m_next >= m_exchanges.size(); }
    // The title of the next box when it is an input box; the empty text otherwise.
    [[nodiscard]] QString nextInputTitle() const;

    // Notes a problem found by the caller (the first one counts).
    void fail(const QString& problem);
    [[nodiscard]] bool failed() const { return !m_problem.isEmpty(); }
    // The first problem, or one for boxes left over; empty when every box was expected.
    [[nodiscard]] QString finish() const;

private:
    [[nodiscard]] QString describeNext() const;

    const QList<Exchange> m_exchanges;
    qsizetype m_next = 0;
    QString m_problem;
};

// A text shortened and escaped for a failure message: control, non-ASCII and long texts
// stay readable.
[[nodiscard]] QString shown(const QString& text);

} // namespace brovin
