#pragma once

// The boxes assessment entry shows, written out so that a failing comparison shows them.

#include "scriptedprompts.h"

#include <QStringList>

namespace brovin {

namespace boxes {

inline const QString kDatePrompt =
    QStringLiteral("Например:12 июля записываем как 12.7(с точкой между цифрами) ");
inline const QString kSeverityPrompt = QStringLiteral("Например: 1.2 (с точкой между цифрами)");

// The date prompt of assessment number n, filled with defaultText.
inline QString date(int n, const QString& defaultText)
{
    return describe(ScriptedPrompts::input(
        kDatePrompt, QStringLiteral("Укажите дату  %1 учета?").arg(n), defaultText));
}

inline QString severity(int n, const QString& defaultText)
{
    return describe(ScriptedPrompts::input(
        kSeverityPrompt, QStringLiteral("Укажите пораженность  %1 учета?").arg(n), defaultText));
}

inline QString dateError(const QString& answer)
{
    return describe(ScriptedPrompts::message(
        QStringLiteral("Ошибка ввода даты (%1) [Например:12 июля записываем как 12.7]")
            .arg(answer)));
}

inline QString rangeError(const QString& answer)
{
    return describe(ScriptedPrompts::message(
        QStringLiteral("Величина пораженности ( %1 ) может колебаться от 0 до to 100%")
            .arg(answer)));
}

} // namespace boxes

} // namespace brovin
