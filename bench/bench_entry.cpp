// The list rebuild for the largest count beside the raw cost of filling four list widgets with
// the same rows (the reference): both start from full lists, clear them, fill them, and let
// the window lay them out and paint. Rebuild/Reference gives the rebuild's overhead.
// Calculate: a click on Command1 in the main window over the largest count of filled rows,
// writing 32766 rates. Run on a display, or headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_entry

#include "assessmententry.h"
#include "clickablelabel.h"
#include "mainwindow.h"
#include "prompts.h"
#include "systemplatform.h"
#include "systemplatforms.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

using namespace brovin;

namespace {

class SilentPrompts final : public Prompts
{
public:
    QString ask(const QString&, const QString&, const QString&) override { return {}; }
    void tell(const QString&) override {}
    void beep() override {}
};

// Four visible lists of the main window's size, and the count box.
struct Lists
{
    Lists()
    {
        window.resize(300, 220);
        for (int k = 0; k < 4; ++k) {
            lists[k] = new QListWidget(&window);
            lists[k]->setGeometry(10 + 70 * k, 40, 60, 180);
            lists[k]->setUniformItemSizes(true);
        }
        count->setGeometry(10, 10, 80, 24);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window did not show");
    }

    // Lets the window lay the lists out and paint them, as it does before the user sees them.
    void settle()
    {
        for (QListWidget* list : lists)
            list->doItemsLayout();
        QApplication::processEvents();
    }

    QWidget window;
    std::array<QListWidget*, 4> lists{};
    QLineEdit* count = new QLineEdit(&window);
    ClickableLabel* allDates = new ClickableLabel(&window);
    ClickableLabel* allSeverities = new ClickableLabel(&window);
};

constexpr int kRows = AssessmentEntry::kLargestCount;

// The reference: the four lists cleared and filled with rows built beforehand.
struct ReferenceFill
{
    ReferenceFill() : blanks(kRows, QStringLiteral(" "))
    {
        for (int k = 1; k <= kRows; ++k)
            numbers.append(QString::number(k));
    }

    void operator()(Lists& w) const
    {
        for (QListWidget* list : w.lists)
            list->clear();
        w.lists[0]->addItems(numbers);
        for (int k = 1; k < 4; ++k)
            w.lists[k]->addItems(blanks);
        w.settle();
    }

    QStringList numbers;
    QStringList blanks;
};

// Processor time of one call, which the other programs sharing the machine do not inflate.
template <typename Work> double cpuSeconds(const Work& work)
{
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Reference(benchmark::State& state)
{
    Lists w;
    const ReferenceFill fill;
    for (auto _ : state)
        fill(w);
}
BENCHMARK(Reference)->Unit(benchmark::kMillisecond)->UseRealTime();

void Rebuild(benchmark::State& state)
{
    Lists w;
    SilentPrompts prompts;
    AssessmentEntry entry({.sNx = w.count,
                           .sNuch = w.lists[0],
                           .sTx = w.lists[1],
                           .sX = w.lists[2],
                           .sR = w.lists[3],
                           .Alluch = w.allDates,
                           .AllsX = w.allSeverities},
                          prompts, [] { return 2023; });
    // Two texts of the same count, so that every write is a change.
    const std::array<QString, 2> texts{QString::number(kRows), QStringLiteral("0%1").arg(kRows)};
    int turn = 0;
    const auto rebuild = [&] {
        w.count->setText(texts[turn ^= 1]);
        w.settle();
    };
    for (auto _ : state)
        rebuild();
    if (w.lists[3]->count() != kRows)
        state.SkipWithError("the rebuild built the wrong number of rows");

    // The rebuild and the reference in turns, for the ratio of their processor times.
    const ReferenceFill fill;
    double rebuilds = 0.0, references = 0.0;
    for (int round = 0; round < 10; ++round) {
        references += cpuSeconds([&] { fill(w); });
        rebuilds += cpuSeconds(rebuild);
    }
    state.counters["ratio"] = rebuilds / references;
}
BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// One assessment a day from 1.1.2000 on, severities rising steadily: every pair passes.
void fillSeries(MainWindow& w)
{
    QDate day(2000, 1, 1);
    for (int k = 0; k < kRows; ++k, day = day.addDays(1)) {
        w.sTx->item(k)->setText(
            QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year()));
        w.sX->item(k)->setText(QString::number(0.01 + 98.99 * k / kRows, 'f', 4));
    }
}

void Calculate(benchmark::State& state)
{
    SilentPrompts prompts;
    const auto platform = makeSystemPlatform();
    MainWindow w(prompts, *platform);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the window did not show");
    w.sNx->setText(QString::number(kRows));
    fillSeries(w);
    for (auto _ : state) {
        w.Command1->click();
        QApplication::processEvents();
    }
    if (w.sR->item(kRows - 2)->text() == QLatin1String(" ") || w.sPoter->text().isEmpty())
        state.SkipWithError("the calculation did not run to its end");
}
BENCHMARK(Calculate)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
