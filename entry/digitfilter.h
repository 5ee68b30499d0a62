#pragma once

#include <QObject>

class QEvent;
class QLineEdit;

namespace brovin {

class Prompts;

// The key filter of the count box and the period box: a typed digit passes; every other key
// that produces a character is discarded with one beep. Keys that produce no character
// (Delete, arrows, Home, End) and Tab edit or move the focus as usual. Text that arrives
// by pasting from the context menu, Shift+Insert or the middle mouse button is not filtered:
// whoever reads the box parses its text.
class DigitFilter : public QObject
{
    Q_OBJECT

public:
    DigitFilter(Prompts& prompts, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompts& m_prompts;
};

// Filters every key typed into box; the filter lives as long as the box.
void installDigitFilter(QLineEdit* box, Prompts& prompts);

} // namespace brovin
