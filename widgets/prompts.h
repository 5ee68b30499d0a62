#pragma once

// The modal boxes through which the program talks to the user: the input box, the message
// box and the beep. The program uses QtPrompts; tests use a scripted double.

#include "brovinversion.h"

#include <QString>

namespace brovin {

class Prompts
{
public:
    virtual ~Prompts() = default;

    // A modal input box: prompt text, title, and the field filled in advance with
    // defaultText. Returns the field's text on OK, the empty text on Cancel or close.
    [[nodiscard]] virtual QString ask(const QString& prompt, const QString& title,
                                      const QString& defaultText) = 0;

    // A modal message box with one OK button and no icon, captioned with the program title.
    virtual void tell(const QString& text) = 0;

    // The system's default beep, once, without waiting.
    virtual void beep() = 0;
};

// The caption of every message box.
inline const QString kApplicationTitle = QLatin1String(version::kApplicationName);

// A carriage return inside a prompt or message text starts a new line.
inline constexpr QChar kLineBreak = u'\r';

// The message after an answer that is not a date; example closes it, telling how to write one.
[[nodiscard]] inline QString dateErrorMessage(const QString& answer, const QString& example)
{
    return QStringLiteral("Ошибка ввода даты (") + answer + QStringLiteral(") ") + example;
}

} // namespace brovin
