/*
 * Checks readPeriod on typed period texts. Each row gives the text, whether the verdict must be
 * TooLong, and the text the reading carries, and the slot also checks that days is that text read
 * as a number. The rows show empty, zero, non-numeric and negative input falling back to 52,
 * fractions rounding half to even, 1 to 120 accepted, and larger values kept as plain digits with
 * TooLong.
 */
#include "periodrule.h"

#include <QTest>

using namespace brovin;

class TestPeriodRule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readPeriod_data();
    void readPeriod();
};

void TestPeriodRule::readPeriod_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "52" << false << "52";
    QTest::newRow("group text with a blank") << " 40" << false << "40";
    QTest::newRow("empty gives the default") << "" << false << "52";
    QTest::newRow("zero gives the default") << "0" << false << "52";
    QTest::newRow("letters give the default") << "abc" << false << "52";
    QTest::newRow("negative gives the default") << "-5" << false << "52";
    QTest::newRow("huge negative gives the default") << "-99999999" << false << "52";
    // Half to even: 52.5 goes to 52, 53.5 to 54, and 120.5 to 120, which is then still accepted.
    QTest::newRow("half to even down") << "52.5" << false << "52";
    QTest::newRow("half to even up") << "53.5" << false << "54";
    QTest::newRow("75.5") << "75.5" << false << "76";
    QTest::newRow("120.5 rounds to 120") << "120.5" << false << "120";
    QTest::newRow("0.4 rounds to 0, the default") << "0.4" << false << "52";
    QTest::newRow("0.6 rounds to 1") << "0.6" << false << "1";
    QTest::newRow("120 accepted") << "120" << false << "120";
    QTest::newRow("leading zeros dropped") << "007" << false << "7";
    QTest::newRow("121 is too long") << "121" << true << "121";
    QTest::newRow("529") << "529" << true << "529";
    QTest::newRow("above 16 bits") << "40000" << true << "40000";
    // 10^25 has no exact double; the reading keeps the nearest one, whose digits are these.
    QTest::newRow("huge") << "1" + QString(25, QLatin1Char('0')) << true
                          << "10000000000000000905969664";
}

void TestPeriodRule::readPeriod()
{
    QFETCH(QString, text);
    QFETCH(bool, tooLong);
    QFETCH(QString, expected);
    const PeriodReading reading = brovin::readPeriod(text.toStdString());
    QCOMPARE(reading.verdict == PeriodReading::Verdict::TooLong, tooLong);
    QCOMPARE(QString::fromStdString(reading.text), expected);
    // The number and the text name the same period.
    QCOMPARE(reading.days, expected.toDouble());
}

QTEST_APPLESS_MAIN(TestPeriodRule)
#include "test_periodrule.moc"
