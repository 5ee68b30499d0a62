// A series entered in the window, calculated and saved, then read by the real brovin-calc:
// brovin-calc gives the area, the loss and the mean rate the window shows. Its columns are
// found by their names, so that columns added later change nothing here.

#include "clickablelabel.h"
#include "delimitedtext.h"
#include "seriesexchange.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace brovin;

namespace {

constexpr int kYear = 2023;

// A result as brovin-calc writes it, with "." whatever the regional settings.
QString withPoint(QString shown)
{
    return shown.replace(QLocale::system().decimalPoint(), QStringLiteral("."));
}

} // namespace

class TestRoundTrip : public WindowTest
{
    Q_OBJECT

public:
    TestRoundTrip() : WindowTest(kYear, Showing::Active) {}

private Q_SLOTS:
    void brovinCalcGivesTheWindowsResults_data();
    void brovinCalcGivesTheWindowsResults();
};

void TestRoundTrip::brovinCalcGivesTheWindowsResults_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<QString>("period"); // a ripeness group, or a period typed into sQ

    QTest::newRow("rising, the default period") << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"1", "5", "25", "60"} << "";
    QTest::newRow("equal neighbours and 100s at the end, a late variety") << QStringList{"10.7", "20.7", "30.7", "9.8"} << QStringList{"20", "20", "100", "100"} << "Spel6";
    QTest::newRow("tiny and near-full, a typed period") << QStringList{"3.7", "10.7", "24.7"} << QStringList{"0.01", "0.5", "99.9"} << "75";
    QTest::newRow("dates with their year, decimals") << QStringList{"5.7.2024", "12.7.2024", "19.7.2024", "26.7.2024"} << QStringList{"2.5", "8.25", "30", "71.5"} << "Spel1";
    // clang-format on
}

void TestRoundTrip::brovinCalcGivesTheWindowsResults()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(QString, period);

    MainWindow& w = *m_window;
    // Typed and answered as a user enters a series.
    w.sNx->setText(QString::number(dates.size()));
    for (const QString& date : dates)
        m_prompts.answer(date);
    QTest::mouseClick(w.Alluch, Qt::LeftButton);
    for (const QString& severity : severities)
        m_prompts.answer(severity);
    QTest::mouseClick(w.AllsX, Qt::LeftButton);
    if (auto* group = w.findChild<QRadioButton*>(period))
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(6, group->height() / 2));
    else if (!period.isEmpty())
        w.sQ->setText(period);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY2(m_prompts.problems().isEmpty(), qPrintable(m_prompts.problems()));
    QVERIFY(!w.sW->text().isEmpty());

    // A name in Latin letters: brovin-calc on Windows opens only names the system's code page
    // can spell.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("field 1.csv"));
    QVERIFY(w.exchange().saveFile(file));

    QProcess calc;
    calc.start(QStringLiteral(BROVIN_CALC),
               {QStringLiteral("--year"), QString::number(kYear), file});
    QVERIFY(calc.waitForFinished(60000));
    QVERIFY2(calc.exitCode() == 0, calc.readAllStandardError().constData());
    const DelimitedText output =
        readDelimited(QString::fromUtf8(calc.readAllStandardOutput()), u',');
    QCOMPARE(output.records.size(), 2);
    const QStringList header = output.records.at(0).cells;
    const QStringList row = output.records.at(1).cells;
    const auto column = [&header, &row](const char* name) {
        return row.value(header.indexOf(QLatin1String(name)));
    };
    QCOMPARE(column("series"), QStringLiteral("field 1"));
    QCOMPARE(column("status"), QStringLiteral("completed"));
    QCOMPARE(column("area"), withPoint(w.sW->text()));
    QCOMPARE(column("loss"), withPoint(w.sPoter->text()));
    QCOMPARE(column("mean_rate"), withPoint(w.rSR->text()));
}

QTEST_MAIN(TestRoundTrip)
#include "test_roundtrip.moc"
