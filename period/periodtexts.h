#pragma once

#include "prompts.h"

#include <QString>

namespace brovin {

// The question about a period above 120 days, with its second line. The period check asks it
// as is; the haulm-destruction dialogue names the period it found in parentheses.
[[nodiscard]] inline QString periodTooLongText(const QString& period = QString())
{
    const QString named =
        period.isNull() ? QString() : QLatin1Char('(') + period + QLatin1Char(')');
    return QStringLiteral("Период клубнеобразования ") + named +
           QStringLiteral("обычно не превышает 3 месяца?") + kLineBreak +
           QStringLiteral("Укажите период от бутонизации до гибели ботвы в днях");
}

} // namespace brovin
