// The main window under several thousand random events: keys typed and texts pasted into the
// count and period boxes, clicks of any mouse button and keyboard moves on the rows, the
// labels, the option buttons and the calculate button (clicked, or pressed with Enter or
// Space), with every prompt answered at random. After each event the window must still hold
// a valid period, lists as long as the count says, results without "nan", "inf" or "-0.000",
// and every accepted entry that no prompt or rebuild replaced.
//
// The events follow a fixed random sequence, so a failure comes back on every run. To look
// further, BROVIN_CHAOS_START picks another sequence and BROVIN_CHAOS_EVENTS sets the number
// of events.

#include "chaosdriver.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "randomprompts.h"
#include "randomtexts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace brovin;

namespace {

constexpr quint32 kDefaultStart = 20240612;
constexpr int kDefaultEvents = 4000;

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestChaos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomEventsKeepTheWindowSound();
};

void TestChaos::randomEventsKeepTheWindowSound()
{
    const auto start = static_cast<quint32>(
        fromEnvironment("BROVIN_CHAOS_START", static_cast<int>(kDefaultStart)));
    const int events = fromEnvironment("BROVIN_CHAOS_EVENTS", kDefaultEvents);

    QRandomGenerator random(start);
    RandomTexts texts(random);
    RandomPrompts prompts(texts);
    FakePlatform platform;
    MainWindow window(prompts, platform);
    window.setYearSource([] { return kChaosYear; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    ChaosDriver driver(window, prompts, platform, texts);
    for (int number = 1; number <= events; ++number) {
        const QString problem = driver.step(number);
        if (!problem.isEmpty()) {
            const QString report = QStringLiteral("event %1 of the sequence starting at %2: %3\n%4")
                                       .arg(number)
                                       .arg(start)
                                       .arg(problem, driver.history());
            QFAIL(qPrintable(report));
        }
    }
    qInfo("%d events: %s", events, qPrintable(driver.summary()));
}

QTEST_MAIN(TestChaos)
#include "test_chaos.moc"
