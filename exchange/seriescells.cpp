#include "seriescells.h"

#include "conversions.h"
#include "prompts.h"

#include <QStringList>

namespace brovin {

namespace {

// A number stands at the start, as the leading-number parse reads it: blanks are skipped
// wherever they stand, then a sign, then a digit or a point and a digit.
bool holdsNumber(const QString& text)
{
    QString packed = text;
    packed.remove(u' ').remove(u'\t').remove(u'\n');
    qsizetype at = 0;
    if (at < packed.size() && (packed.at(at) == u'+' || packed.at(at) == u'-'))
        ++at;
    if (at < packed.size() && packed.at(at) == u'.')
        ++at;
    return at < packed.size() && packed.at(at) >= u'0' && packed.at(at) <= u'9';
}

} // namespace

std::optional<QString> acceptedDate(const QString& cell, int currentYear)
{
    if (!isDate(cell.toStdString(), currentYear))
        return std::nullopt;
    return cell;
}

std::optional<QString> acceptedSeverity(const QString& cell)
{
    if (!holdsNumber(cell))
        return std::nullopt;
    const double value = leadingNumber(cell.toStdString());
    if (value == 0.0)
        return QStringLiteral("0.01");
    if (value < 0.0 || value > 100.0)
        return std::nullopt;
    return cell;
}

QString refusedDateLine(const QString& where, const QString& text)
{
    return where + QStringLiteral(": дата (") + text + QLatin1Char(')');
}

QString refusedSeverityLine(const QString& where, const QString& text)
{
    return where + QStringLiteral(": пораженность (") + text + QLatin1Char(')');
}

QString listingMessage(const QString& first, const QStringList& lines)
{
    QStringList all{first};
    all.append(lines.mid(0, kMostListedLines));
    if (lines.size() > kMostListedLines)
        all.append(QStringLiteral("и еще ") + QString::number(lines.size() - kMostListedLines));
    return all.join(kLineBreak);
}

} // namespace brovin
