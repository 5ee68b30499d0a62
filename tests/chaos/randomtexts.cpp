/*
 * Produces random input texts from one QRandomGenerator held by reference. Every draw goes through
 * below(), and chance() and between() build on it, so the output depends only on the generator's
 * seed and on the exact order of calls. date, brokenDate, severity, keys, count and period shape
 * texts for particular boxes. odd and shortOdd mix fixed awkward texts and pieces, and series
 * builds matching lists of dates and severities. megabyteOfDigits keeps its text in m_megabyte
 * after the first call, so later calls draw nothing from the sequence.
 */
#include "randomtexts.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace brovin {

namespace {

// Characters that parsers, layouts and list rows have trouble with.
QStringList awkwardPieces()
{
    // shortOdd joins 1 to 12 of these pieces at random, so pairs such as a lone surrogate next to
    // a digit or a right-to-left override before a number can arise.
    return {
        QString(QChar(0)),              // NUL
        QStringLiteral("\u202E"),       // right-to-left override
        QStringLiteral("\u05D0\u05D1"), // Hebrew letters
        QStringLiteral("\u0661\u0662"), // Arabic-Indic digits
        QStringLiteral("\uFF11\uFF12"), // full-width digits
        QStringLiteral("\U0001F954"),   // a surrogate pair
        QString(QChar(0xD800)),         // a lone high surrogate
        QString(QChar(0xDC00)),         // a lone low surrogate
        QStringLiteral("\uFEFF"),       // byte-order mark
        QStringLiteral("\u00A0"),       // no-break space
        QStringLiteral("ж"),
        QStringLiteral("\t"),
        QStringLiteral("\n"),
        QStringLiteral("\r"),
        QStringLiteral(" "),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("."),
        QStringLiteral(","),
        QStringLiteral("e"),
        QStringLiteral("%"),
        QStringLiteral("0"),
        QStringLiteral("7"),
        QStringLiteral("12"),
        QStringLiteral("99"),
    };
}

// shortOdd picks one of these whole, each with equal odds; even the 400-character entries keep
// shortOdd within a few hundred characters.
const QStringList kOddTexts{
    QString(),
    QStringLiteral(" "),
    QStringLiteral("-5"),
    QStringLiteral("40000"),
    QStringLiteral("3.9"),
    QStringLiteral("0"),
    QStringLiteral("-0"),
    QStringLiteral("00012"),
    QStringLiteral("1 5"),
    QStringLiteral("15,5"),
    QStringLiteral("12.5%"),
    QStringLiteral("+7"),
    QStringLiteral("1e3"),
    QStringLiteral("0x1F"),
    QStringLiteral("\t8\n"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("-inf"),
    QStringLiteral("NaN"),
    QStringLiteral("-32767"),
    QStringLiteral("-32768"),
    QStringLiteral("-32769"),
    QStringLiteral("32768"),
    QStringLiteral("65536"),
    QStringLiteral("2147483648"),
    QStringLiteral("9223372036854775808"),
    QStringLiteral("-9223372036854775809"),
    QStringLiteral("1.7976931348623157e308"),
    QString(400, QLatin1Char('9')),
    QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"),
    QStringLiteral("абв"),
    QStringLiteral("12.7"),
    QStringLiteral("29.2"),
    QStringLiteral("31.12.2023"),
    QStringLiteral("-0.0001"),
    QStringLiteral("99.995"),
    QStringLiteral("4") + QChar(0) + QStringLiteral("2"),
    QStringLiteral("\u202E12"),
    QStringLiteral("\u05D0\u05D1\u05D2 7"),
    QStringLiteral("\U0001F954\U0001F954"),
    QString(QChar(0xD800)) + QStringLiteral("5"),
};

// Month 2 gives 29 in a leap year such as kChaosYear and 28 in a common year, so date() never
// draws 29.2 for 2023.
int daysInMonth(int month, int year)
{
    return QDate(year, month, 1).daysInMonth();
}

} // namespace

// Only a reference is kept: the generator must outlive this object, and each draw here advances
// the sequence that other users of the generator share.
RandomTexts::RandomTexts(QRandomGenerator& random) : m_random(random) {}

bool RandomTexts::chance(int percent)
{
    // below(100) yields 0 to 99, so chance(10) is true for 10 of the 100 values; chance(0) is
    // never true and chance(100) always is.
    return below(100) < percent;
}

int RandomTexts::below(int bound)
{
    // bounded(bound) yields 0 to bound - 1, so bound must be positive.
    return static_cast<int>(m_random.bounded(bound));
}

int RandomTexts::between(int lowest, int highest)
{
    // Both ends are included: between(1, 12) draws below(12), that is 0 to 11, and adds 1.
    return lowest + below(highest - lowest + 1);
}

QString RandomTexts::date()
{
    // One date in ten gets a year from 1990 to 2030; the rest use kChaosYear, so their day range
    // matches the year the window reads day.month texts in.
    const bool withYear = chance(10);
    const int year = withYear ? between(1990, 2030) : kChaosYear;
    const int month = between(1, 12);
    // The day is drawn after the month and year, so it stays within that month: month 2 of 2023
    // gives 1 to 28.
    const int day = between(1, daysInMonth(month, year));
    // One date in ten is zero-padded: day 5 of month 3 gives "05.03" instead of "5.3".
    QString text = chance(10) ? QStringLiteral("%1.%2")
                                    .arg(day, 2, 10, QLatin1Char('0'))
                                    .arg(month, 2, 10, QLatin1Char('0'))
                              : QStringLiteral("%1.%2").arg(day).arg(month);
    if (withYear)
        text += QStringLiteral(".%1").arg(year);
    // One date in twenty gets a blank on each side.
    if (chance(5))
        text = QStringLiteral(" ") + text + QStringLiteral(" ");
    return text;
}

QString RandomTexts::brokenDate()
{
    static const QStringList broken{
        QStringLiteral("32.13"),
        QStringLiteral("30.2"),
        QStringLiteral("29.2.2023"),
        QStringLiteral("0.0"),
        QStringLiteral("12.7."),
        QStringLiteral("12,7"),
        QStringLiteral("12.7.23"),
        QStringLiteral("31.4"),
        QStringLiteral("1.13"),
        QStringLiteral("12. 7"),
        QStringLiteral(".12"),
        QStringLiteral("12"),
        QStringLiteral("-1.5"),
        QStringLiteral("123.4"),
        QStringLiteral("1.2.0"),
        QStringLiteral("12.7.99999"),
        QStringLiteral("12.7") + QChar(0),
    };
    // Each broken text is equally likely.
    return broken.at(below(static_cast<int>(broken.size())));
}

QString RandomTexts::severity()
{
    // Half of the answers are whole numbers from 1 to 100. The other half divide 1 to 10000 by 100
    // and print 0, 1 or 2 decimals: 1234 with one decimal gives "12.3".
    if (chance(50))
        return QString::number(between(1, 100));
    return QString::number(between(1, 10000) / 100.0, 'f', below(3));
}

QString RandomTexts::odd()
{
    // Each chance() draws once, so the order matters: 2 percent a megabyte of digits, then 3
    // percent of the rest a run of 1000 to 40000 nines or blanks, else shortOdd.
    if (chance(2))
        return megabyteOfDigits();
    if (chance(3))
        return QString(between(1000, 40000), QLatin1Char(chance(50) ? '9' : ' '));
    return shortOdd();
}

QString RandomTexts::shortOdd()
{
    // Half the time a whole entry from kOddTexts; otherwise 1 to 12 awkward pieces joined.
    if (chance(50))
        return kOddTexts.at(below(static_cast<int>(kOddTexts.size())));
    // The static is built on the first call only.
    static const QStringList pieces = awkwardPieces();
    QString text;
    for (int n = between(1, 12); n > 0; --n)
        text += pieces.at(below(static_cast<int>(pieces.size())));
    return text;
}

QString RandomTexts::keys()
{
    // Besides punctuation and letters these include carriage return, escape and backspace, typed
    // as if they were keys.
    static const QString others = QStringLiteral(".-+, aж\r\x1b\b\u0661");
    QString text;
    for (int n = between(1, 4); n > 0; --n) {
        // Four keys in five are a digit '0' to '9'.
        text += chance(80) ? QChar(u'0' + below(10)) : others.at(below(others.size()));
    }
    return text;
}

QString RandomTexts::count()
{
    // Seven in ten are a plain count from 0 to 40, zero included.
    if (chance(70))
        return QString::number(between(0, 40));
    return shortOdd();
}

QString RandomTexts::period()
{
    // Six equally likely cases; the default takes 4 and 5, so odd() comes up one time in three.
    switch (below(6)) {
    case 0:
        return QString::number(between(1, 120));
    case 1:
        return QString::number(between(121, 100000));
    case 2:
        return QString::number(-between(1, 40000));
    case 3:
        // 0 to 20000 divided by 100 gives 0.00 to 200.00, always with two decimals.
        return QString::number(between(0, 20000) / 100.0, 'f', 2);
    default:
        return odd();
    }
}

RandomTexts::Series RandomTexts::series(int count)
{
    Series series;
    // The first date falls 60 to 300 days after 1 January of kChaosYear.
    QDate day = QDate(kChaosYear, 1, 1).addDays(between(60, 300));
    static const QStringList firstSeverities{
        QStringLiteral("0.01"),
        QStringLiteral("0.1"),
        QStringLiteral("1"),
        QStringLiteral("5"),
        QStringLiteral("20"),
        QStringLiteral("50"),
        QStringLiteral("99"),
        QStringLiteral("99.7"),
        QStringLiteral("99.99"),
        QStringLiteral("0.") + QString(30, QLatin1Char('0')) + QStringLiteral("1"),
        QStringLiteral("99.999999"),
    };
    // The first severity starts at a tiny value, a round one or one close to 100.
    QString severity = firstSeverities.at(below(static_cast<int>(firstSeverities.size())));
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            // 3 percent keep the same day; otherwise 80 percent step 1 to 14 days and the rest 15
            // to 90.
            if (!chance(3)) // now and then the same day twice
                day = day.addDays(chance(80) ? between(1, 14) : between(15, 90));
            const double value = severity.toDouble();
            // Once a severity reaches 100 every later one is "100". Otherwise one in ten jumps to
            // 100, and 80 percent of the others add 0.00 to 30.00, now and then plus 0.001, capped
            // at 100 and printed with up to 10 significant digits: "20" plus 12.34 gives "32.34".
            if (value >= 100.0 || chance(10))
                severity = QStringLiteral("100");
            else if (!chance(20)) // else the same severity again
                severity = QString::number(
                    std::min(100.0, value + between(0, 3000) / 100.0 + (chance(10) ? 0.001 : 0.0)),
                    'g', 10);
        }
        // One date in ten carries its year, and no part is zero-padded.
        const bool withYear = chance(10);
        series.dates.append(
            withYear ? QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year())
                     : QStringLiteral("%1.%2").arg(day.day()).arg(day.month()));
        // The "%" is added only to the stored text, so the next step still reads the bare number.
        series.severities.append(chance(3) ? severity + QStringLiteral("%") : severity);
    }
    return series;
}

const QString& RandomTexts::megabyteOfDigits()
{
    // The first call builds 2^20 random digits; later calls return the same text and draw nothing
    // more.
    if (m_megabyte.isEmpty()) {
        m_megabyte.reserve(1 << 20);
        for (int i = 0; i < (1 << 20); ++i)
            m_megabyte.append(QChar(u'0' + below(10)));
    }
    return m_megabyte;
}

} // namespace brovin
