// Cells are read whole: a severity, date or period cell gives its value, or the reason it
// cannot be read.

#include "cells.h"

#include <QTest>

#include <random>
#include <string>

using namespace brovin;
using namespace brovin::batch;

namespace {

// The year readDateCell gives a day.month cell that names none, as the first date row shows:
// "12.6" is read as 12.6.2025.
constexpr int kYear = 2025;

// "value" or "empty" or the reason, in one text to compare.
QString severity(const QString& cell, bool commaSeparated, bool decimalComma)
{
    // NumberStyle is given the decimal-comma flag first and the separator flag second, the reverse
    // of this helper's parameters; swapped, the "decimal comma in a , file" row would read 12.5
    // instead of failing.
    const SeverityCell read =
        readSeverityCell(cell.toStdString(), NumberStyle{decimalComma, commaSeparated});
    switch (read.kind) {
    case CellKind::Empty:
        return QStringLiteral("empty");
    case CellKind::Value:
        // Seventeen significant digits print any double exactly, so a row sees the value the
        // reader really made: "10.0000000000000000001" comes out as "10" because the extra digits
        // are lost in the double, and 'g' drops trailing zeros so 12.5 stays "12.5". The " plain"
        // suffix lets one text carry the flag too.
        return QString::number(read.value, 'g', 17) +
               (read.plain ? QStringLiteral(" plain") : QString());
    // Unreadable leaves the switch so the problem text is returned below; with no default label, a
    // compiler can warn when a kind is added and not handled.
    case CellKind::Unreadable:
        break;
    }
    return QString::fromStdString(read.problem);
}

QString date(const QString& cell)
{
    const DateCell read = readDateCell(cell.toStdString(), kYear);
    switch (read.kind) {
    case CellKind::Empty:
        return QStringLiteral("empty");
    case CellKind::Value:
        // Per the rows, dateText writes day.month.year without leading zeros (" 12.06.2024 " gives
        // 12.6.2024), and " dotted" is added for the dotted forms only, not for year-month-day.
        return QString::fromStdString(dateText(read.date)) +
               (read.dotted ? QStringLiteral(" dotted") : QString());
    case CellKind::Unreadable:
        break;
    }
    return QString::fromStdString(read.problem);
}

QString period(const QString& cell, bool commaSeparated)
{
    // Periods are read with the decimal-comma flag off, yet the rows still read "74,5" when the
    // file is not separated by commas.
    const PeriodCell read = readPeriodCell(cell.toStdString(), NumberStyle{false, commaSeparated});
    switch (read.kind) {
    case CellKind::Empty:
        return QStringLiteral("empty");
    case CellKind::Value:
        // An absent day count shows as "default"; the rows give it for 0 and for 0.5, which rounds
        // to 0.
        return read.days ? QString::number(*read.days) : QStringLiteral("default");
    case CellKind::Unreadable:
        break;
    }
    return QString::fromStdString(read.problem);
}

} // namespace

// Each name_data and name pair is a data-driven test: QTest runs the slot once per row added in
// name_data, and QFETCH takes that row's columns by name.
class TestCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void severities_data();
    void severities();
    void dates_data();
    void dates();
    void datesAsTheCalculationReadsThem();
    void periods_data();
    void periods();
    void severityTexts_data();
    void severityTexts();
};

void TestCells::severities_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("commaSeparated");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("read");

    // clang-format off
    QTest::newRow("plain number") << "12.5" << true << false << "12.5 plain";
    QTest::newRow("blanks and no-break spaces around") << " \t12.5\u00a0" << true << false << "12.5 plain";
    // A percent sign is accepted but clears the plain flag, as a decimal comma and zero do in the
    // rows below.
    QTest::newRow("percent sign") << "12.5 %" << true << false << "12.5";
    QTest::newRow("percent sign after a no-break space") << "12,5\u00a0%" << false << false << "12.5";
    QTest::newRow("no digit before the point") << ".5" << true << false << "0.5 plain";
    QTest::newRow("zero is read, not plain") << "0" << true << false << "0";
    QTest::newRow("100") << "100" << true << false << "100 plain";
    QTest::newRow("many digits") << "10.0000000000000000001" << true << false << "10 plain";
    QTest::newRow("empty") << "  " << true << false << "empty";
    QTest::newRow("decimal comma in a ; file") << "12,5" << false << false << "12.5";
    QTest::newRow("point in a ; file too") << "12.5" << false << false << "12.5 plain";
    QTest::newRow("decimal comma with --decimal-comma") << "12,5" << true << true << "12.5";
    // The same "12,5" is read in a semicolon file or with --decimal-comma; only a comma-separated
    // file without the flag refuses it.
    QTest::newRow("decimal comma in a , file")
        << "12,5" << true << false
        << "severity \"12,5\": a decimal comma, but in a file separated by commas the decimal mark is the point: write 12.5, or read the file with --decimal-comma";
    QTest::newRow("text after the number") << "5 (visual)" << true << false << "severity \"5 (visual)\": text after the number";
    QTest::newRow("blank inside the number") << "2 5" << true << false << "severity \"2 5\": text after the number";
    QTest::newRow("no number") << "~20" << true << false << "severity \"~20\": not a number (percent from 0 to 100)";
    // An exponent is refused, not read as 10.
    QTest::newRow("exponent") << "1e1" << true << false << "severity \"1e1\": an exponent: write the number in plain digits";
    QTest::newRow("above 100") << "100.5" << true << false << "severity \"100.5\": a severity is from 0 to 100 %";
    QTest::newRow("negative") << "-3" << true << false << "severity \"-3\": a severity is from 0 to 100 %";
    // Four hundred nines exceed the largest double, about 1.8e308, and the row expects the range
    // message, not "not a number", so an overflowing read counts as too large.
    QTest::newRow("far too many digits") << QString(400, u'9') << true << false
                                         << "severity \"" + QString(400, u'9') + "\": a severity is from 0 to 100 %";
    // clang-format on
}

void TestCells::severities()
{
    QFETCH(QString, cell);
    QFETCH(bool, commaSeparated);
    QFETCH(bool, decimalComma);
    QFETCH(QString, read);
    QCOMPARE(severity(cell, commaSeparated, decimalComma), read);
}

void TestCells::dates_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("read");

    // The accepted forms that several problem texts end with.
    const QString forms = QStringLiteral("12.6, 12.6.2024 or 2024-06-12");
    // clang-format off
    QTest::newRow("day.month: this year") << "12.6" << "12.6.2025 dotted";
    QTest::newRow("day.month.year") << " 12.06.2024 " << "12.6.2024 dotted";
    QTest::newRow("year-month-day") << "2024-06-12" << "12.6.2024";
    QTest::newRow("year-month-day without zeros") << "2024-6-1" << "1.6.2024";
    QTest::newRow("empty") << "" << "empty";
    QTest::newRow("two-digit year") << "12.6.24" << "date \"12.6.24\": a two-digit year: write the year in full (12.6.2024), or 2024-06-12";
    QTest::newRow("slashes") << "12/6/2024" << "date \"12/6/2024\": day/month/year cannot be told from month/day/year: write " + forms;
    // A bare whole number such as 45455 gets the spreadsheet advice rather than the general "not a
    // date".
    QTest::newRow("spreadsheet day number") << "45455" << "date \"45455\": a spreadsheet's day number: save the column formatted as dates (" + forms + ")";
    QTest::newRow("time after the date") << "2024-06-12 00:00:00" << "date \"2024-06-12 00:00:00\": a time after the date: write the date alone, as 2024-06-12";
    QTest::newRow("no such day") << "31.6" << "date \"31.6\": not a day of the calendar";
    // Fails because 2025 is no leap year; the random test below uses 2024, where 29.2 is a day.
    QTest::newRow("no such day in that year") << "29.2.2025" << "date \"29.2.2025\": not a day of the calendar";
    QTest::newRow("no such month") << "2024-13-01" << "date \"2024-13-01\": not a day of the calendar";
    QTest::newRow("dot at the end") << "12.6." << "date \"12.6.\": not a date: write " + forms;
    QTest::newRow("words") << "June 12" << "date \"June 12\": not a date: write " + forms;
    // clang-format on
}

void TestCells::dates()
{
    QFETCH(QString, cell);
    QFETCH(QString, read);
    QCOMPARE(date(cell), read);
}

void TestCells::datesAsTheCalculationReadsThem()
{
    // A day.month cell is given to the calculation as it is: the cell reading and the
    // calculation's own date test must agree on every such text, leap days and blanks too.
    std::mt19937 random(12);
    // Characters are drawn with equal chance, so the dot and '9', each listed twice, come up twice
    // as often as the others.
    const std::string alphabet = "0123456789.. 9";
    for (int k = 0; k < 200000; ++k) {
        std::string text;
        // Lengths run from 1 to 11, as random() % 11 gives 0 to 10.
        const int length = 1 + int(random() % 11);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        const DateCell read = readDateCell(text, 2024);
        const auto expected = readDate(text, 2024);
        // A text the cell does not take as a dotted date must be refused by readDate too, except
        // an all-blank text, which the cell reads as empty and readDate may take either way.
        if (read.kind != CellKind::Value || !read.dotted) {
            QVERIFY2(!expected || text.find_first_not_of(' ') == std::string::npos, text.c_str());
            continue;
        }
        QVERIFY2(expected && *expected == read.date, text.c_str());
        // Reading the text the cell kept must give the same date, so passing read.text on cannot
        // change the day.
        QVERIFY2(readDate(std::string(read.text), 2024) == expected, text.c_str());
    }
}

void TestCells::periods_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("commaSeparated");
    QTest::addColumn<QString>("read");

    // clang-format off
    QTest::newRow("days") << "60" << true << "60";
    // Both rows round a half to the even neighbour: 75.5 to 76, and 74.5 to 74.
    QTest::newRow("half rounds to even") << "75.5" << true << "76";
    QTest::newRow("decimal comma in a ; file") << "74,5" << false << "74";
    QTest::newRow("0 leaves the default") << "0" << true << "default";
    QTest::newRow("rounding to 0 leaves the default") << "0.5" << true << "default";
    QTest::newRow("120 days") << "120" << true << "120";
    // 120 itself is accepted, as the row above shows; 120.6 is not.
    QTest::newRow("above 120 days") << "120.6" << true << "period \"120.6\": longer than 120 days";
    QTest::newRow("negative") << "-5" << true << "period \"-5\": a period cannot be negative";
    QTest::newRow("text after the number") << "60 days" << true << "period \"60 days\": text after the number";
    QTest::newRow("no number") << "early" << true << "period \"early\": not a number of days";
    QTest::newRow("empty") << " " << true << "empty";
    // clang-format on
}

void TestCells::periods()
{
    QFETCH(QString, cell);
    QFETCH(bool, commaSeparated);
    QFETCH(QString, read);
    QCOMPARE(period(cell, commaSeparated), read);
}

void TestCells::severityTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // For zero, severityText gives 0.01, not 0.
    QTest::newRow("zero as the severity prompt has it") << 0.0 << "0.01";
    QTest::newRow("shortest digits") << 12.5 << "12.5";
    // A plain %g would print 1e-06 here; severityText keeps fixed digits.
    QTest::newRow("no exponent for small values") << 0.000001 << "0.000001";
}

void TestCells::severityTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(severityText(value)), text);
}

// Runs the slots under a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCells)
#include "test_cells.moc"
