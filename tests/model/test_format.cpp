#include "format.h"

#include <QTest>

#include <limits>

using namespace brovin;

Q_DECLARE_METATYPE(brovin::Pattern)

class TestFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatNumber_data();
    void formatNumber();
};

void TestFormat::formatNumber_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("rate") << 0.165068 << Pattern::Rate << "." << "0.165";
    QTest::newRow("rate keeps trailing zeros") << 0.150408 << Pattern::Rate << "." << "0.150";
    QTest::newRow("rate of zero") << 0.000062 << Pattern::Rate << "." << "0.000";
    QTest::newRow("tiny negative is not -0.000") << -0.0001 << Pattern::Rate << "." << "0.000";
    QTest::newRow("negative rate") << -0.1234 << Pattern::Rate << "." << "-0.123";
    QTest::newRow("area") << 5.709884 << Pattern::Area << "." << "5.7";
    QTest::newRow("area below one") << 0.04 << Pattern::Area << "." << "0.0";
    QTest::newRow("area integer part in full") << 123456.78 << Pattern::Area << "." << "123456.8";
    QTest::newRow("loss") << 10.980546 << Pattern::Loss << "." << "10.98";
    QTest::newRow("loss above 100") << 123.45 << Pattern::Loss << "." << "123.45";
    QTest::newRow("loss of zero") << 0.0 << Pattern::Loss << "." << "0.00";
    QTest::newRow("negative zero") << -0.0 << Pattern::Loss << "." << "0.00";
    QTest::newRow("exact tie rounds away from zero") << 0.125 << Pattern::Loss << "." << "0.13";
    QTest::newRow("negative exact tie") << -0.125 << Pattern::Loss << "." << "-0.13";
    QTest::newRow("tie at one decimal") << 0.25 << Pattern::Area << "." << "0.3";
    QTest::newRow("no tie below the half") << 0.145 << Pattern::Loss << "." << "0.14";
    QTest::newRow("whole") << 52.0 << Pattern::Whole << "." << "52";
    QTest::newRow("whole tie") << 2.5 << Pattern::Whole << "." << "3";
    QTest::newRow("whole of a huge number") << 1e20 << Pattern::Whole << "." << "100000000000000000000";
    QTest::newRow("comma separator") << 10.980546 << Pattern::Loss << "," << "10,98";
    QTest::newRow("no separator in whole numbers") << 7.0 << Pattern::Whole << "," << "7";
    QTest::newRow("infinity gives nothing") << inf << Pattern::Rate << "." << "";
    QTest::newRow("nan gives nothing") << std::nan("") << Pattern::Area << "." << "";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << Pattern::Area << "."
        << QStringLiteral("179769313486231570814527423731704356798070567525844996598917476803157"
                          "260780028538760589558632766878171540458953514382464234321326889464182"
                          "768467546703537516986049910576551282076245490090389328944075868508455"
                          "133942304583236903222948165808559332123348274797826204144723168738177"
                          "180919299881250404026184124858368.0");
    // clang-format on
}

void TestFormat::formatNumber()
{
    QFETCH(double, value);
    QFETCH(Pattern, pattern);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(brovin::formatNumber(value, pattern, separator.toStdString())),
             expected);
}

QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
