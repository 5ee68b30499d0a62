/*
 * Table-driven checks of the text conversions: the tolerant leading-number parse, its floored and
 * saturated whole part, the date reader with its accepted forms, the zero-based day of the year
 * and the signed interval in days. Each test slot is fed by its _data slot, one row per case, and
 * reads the columns with QFETCH.
 */
#include "conversions.h"

#include <QTest>

using namespace brovin;

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void wholeNumber_data();
    void wholeNumber();
    void readDate_data();
    void readDate();
    void dayNumber_data();
    void dayNumber();
    void daysBetween_data();
    void daysBetween();
};

// The parse takes an optional sign, digits and at most one point; blanks, tabs and line feeds are
// skipped anywhere, any other character ends the number, and no digits give 0, so "1 . 5" reads
// 1.5 and "1\r2" reads 1.
void TestConversions::leadingNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("decimal") << "15.5" << 15.5;
    QTest::newRow("comma ends the number") << "15,5" << 15.0;
    QTest::newRow("percent sign ends it") << "12.5%" << 12.5;
    QTest::newRow("blank inside digits") << "1 5" << 15.0;
    QTest::newRow("blanks around the point") << "1 . 5" << 1.5;
    QTest::newRow("tab and line feed skipped") << "\t1\n2" << 12.0;
    QTest::newRow("carriage return is not skipped") << "1\r2" << 1.0;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("blank after the minus") << "- 3" << -3.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("word") << "abc" << 0.0;
    QTest::newRow("blank entry") << " " << 0.0;
    QTest::newRow("empty text") << "" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    // No exponent form: the e ends the number.
    QTest::newRow("no exponents") << "1e3" << 1.0;
    QTest::newRow("leading zeros") << "007.25" << 7.25;
    QTest::newRow("zero point zero one") << "0.01" << 0.01;
    QTest::newRow("three point nine") << "3.9" << 3.9;
    // Four hundred nines overflow a double and give its largest value, not infinity; a 1 four
    // hundred places after the point underflows to 0.
    QTest::newRow("too large saturates")
        << QString(400, QLatin1Char('9')) << std::numeric_limits<double>::max();
    QTest::newRow("too small is zero")
        << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0;
    // clang-format on
}

void TestConversions::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(brovin::leadingNumber(text.toStdString()), expected);
}

// The whole part is the floor, so -0.5 gives -1 rather than 0, and forty nines saturate at the
// 64-bit limits.
void TestConversions::wholeNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("3.9 gives 3") << "3.9" << qint64(3);
    QTest::newRow("empty gives 0") << "" << qint64(0);
    QTest::newRow("negative fraction floors down") << "-0.5" << qint64(-1);
    QTest::newRow("huge saturates") << QString(40, QLatin1Char('9'))
                                    << std::numeric_limits<qint64>::max();
    QTest::newRow("huge negative saturates")
        << QStringLiteral("-") + QString(40, QLatin1Char('9')) << std::numeric_limits<qint64>::min();
    // clang-format on
}

void TestConversions::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(brovin::wholeNumber(text.toStdString()), expected);
}

// Accepted forms are day.month and day.month.year, with a one- or two-digit day and month and a
// four-digit year from 0001, and blanks only around the text. A date without a year takes
// currentYear, so whether 29.2 exists depends on it. Invalid rows leave year, month and day at 0,
// unread.
void TestConversions::readDate_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");

    QTest::newRow("day.month") << "12.6" << 2025 << true << 2025 << 6 << 12;
    QTest::newRow("leading zeros") << "01.06" << 2025 << true << 2025 << 6 << 1;
    QTest::newRow("day.month.year") << "12.6.2004" << 2025 << true << 2004 << 6 << 12;
    QTest::newRow("blanks around") << " 12.6 " << 2025 << true << 2025 << 6 << 12;
    QTest::newRow("29.2 in a leap year") << "29.2" << 2024 << true << 2024 << 2 << 29;
    QTest::newRow("29.2 in a common year") << "29.2" << 2025 << false << 0 << 0 << 0;
    // Leap years follow the Gregorian rule: 2000, divisible by 400, is leap; 1900, divisible by
    // 100 only, is not.
    QTest::newRow("29.2.2000 (leap century)") << "29.2.2000" << 2025 << true << 2000 << 2 << 29;
    QTest::newRow("29.2.1900 (common century)") << "29.2.1900" << 2024 << false << 0 << 0 << 0;
    QTest::newRow("31.4") << "31.4" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("32.13") << "32.13" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("day 0") << "0.5" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("month 0") << "5.0" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("blank entry") << " " << 2025 << false << 0 << 0 << 0;
    QTest::newRow("empty text") << "" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("comma") << "12,6" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("slash") << "12/6" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("day only") << "12" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("trailing point") << "12.6." << 2025 << false << 0 << 0 << 0;
    QTest::newRow("two-digit year") << "12.6.05" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("three-digit day") << "012.6" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("sign") << "-12.6" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("blank inside") << "12. 6" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("trailing word") << "12.6abc" << 2025 << false << 0 << 0 << 0;
    QTest::newRow("year 0000") << "1.1.0000" << 2025 << false << 0 << 0 << 0;
    // clang-format on
}

void TestConversions::readDate()
{
    QFETCH(QString, text);
    QFETCH(int, currentYear);
    QFETCH(bool, valid);

    const auto date = brovin::readDate(text.toStdString(), currentYear);
    QCOMPARE(date.has_value(), valid);
    // isDate must agree with readDate on every row.
    QCOMPARE(isDate(text.toStdString(), currentYear), valid);
    if (valid) {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QCOMPARE(*date, (CalendarDate{year, month, day}));
    }
}

// Days count from 0 on 1 January: 12.6 in 2025 is 31+28+31+30+31+11 = 162, one more in a leap
// year, and a written year overrides currentYear.
void TestConversions::dayNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("expected");

    QTest::newRow("1.1") << "1.1" << 2025 << 0;
    QTest::newRow("12.6 common year") << "12.6" << 2025 << 162;
    QTest::newRow("12.6 leap year") << "12.6" << 2024 << 163;
    QTest::newRow("12.6.2024 in a common current year") << "12.6.2024" << 2025 << 163;
    QTest::newRow("31.12 common year") << "31.12" << 2025 << 364;
    QTest::newRow("31.12 leap year") << "31.12" << 2024 << 365;
    QTest::newRow("1.7") << "1.7" << 2025 << 181;
    // clang-format on
}

void TestConversions::dayNumber()
{
    QFETCH(QString, text);
    QFETCH(int, currentYear);
    QFETCH(int, expected);
    const auto date = brovin::readDate(text.toStdString(), currentYear);
    QVERIFY(date);
    QCOMPARE(brovin::dayNumber(*date), expected);
}

// The interval is the second date's day minus the first's, signed: 30.12 to 2.1 within 2025 is 1 -
// 363 = -362, and 1.6.2005 to 1.7.2006 is 365 + 30 = 395; the last row spans years 1 to 9999.
void TestConversions::daysBetween_data()
{
    // clang-format off
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("within a year") << "12.6" << "20.8" << qint64(69);
    QTest::newRow("same day") << "12.6" << "12.6" << qint64(0);
    QTest::newRow("backwards within the year") << "30.12" << "2.1" << qint64(-362);
    QTest::newRow("across New Year with years") << "30.12.2005" << "2.1.2006" << qint64(3);
    QTest::newRow("a year and a month") << "1.6.2005" << "1.7.2006" << qint64(395);
    QTest::newRow("across a leap day") << "28.2.2024" << "1.3.2024" << qint64(2);
    QTest::newRow("far apart") << "1.1.0001" << "31.12.9999" << qint64(3652058);
    // clang-format on
}

void TestConversions::daysBetween()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(qint64, expected);
    // Dates without a year read into 2025, a common year.
    const auto a = brovin::readDate(from.toStdString(), 2025);
    const auto b = brovin::readDate(to.toStdString(), 2025);
    QVERIFY(a && b);
    QCOMPARE(brovin::daysBetween(*a, *b), expected);
}

// Runs the slots without a QApplication; the moc include is needed for the Q_OBJECT class in this
// file.
QTEST_APPLESS_MAIN(TestConversions)
#include "test_conversions.moc"
