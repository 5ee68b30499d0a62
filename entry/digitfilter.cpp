#include "digitfilter.h"

#include "prompts.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace brovin {

namespace {

// The code of the character a key press types, or -1 when it types none.
int typedCharacter(const QKeyEvent& key)
{
    // Tab and Shift+Tab move the focus; some platforms give them a control character.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return -1;
    // Ctrl with a letter types control character 1 to 26, whatever text the platform gives.
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return key.key() - Qt::Key_A + 1;
    const QString text = key.text();
    // Delete gives character 127 on X11 and nothing elsewhere; it edits as usual.
    if (text.isEmpty() || text == QStringLiteral("\x7f"))
        return -1;
    return text.at(0).unicode();
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

DigitFilter::DigitFilter(Prompts& prompts, QObject* parent) : QObject(parent), m_prompts(prompts) {}

bool DigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = typedCharacter(*key);
    if (code < 0)
        return false;
    // An input method may deliver several characters in one press: all must be digits.
    const QString text = key->text();
    if (code >= '0' && code <= '9' && std::all_of(text.cbegin(), text.cend(), isDigit))
        return false;
    m_prompts.beep();
    return true;
}

void installDigitFilter(QLineEdit* box, Prompts& prompts)
{
    // Without an input method every typed character arrives as a key press the filter sees.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new DigitFilter(prompts, box));
}

} // namespace brovin
