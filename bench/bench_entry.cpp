// The list rebuild for the largest count beside the raw cost of filling four list widgets with
// the same rows (the reference): both start from full lists, clear them, fill them, and let
// the window lay them out and paint. Run on a display, or headless:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_entry
// Rebuild/Reference gives the rebuild's overhead.

#include "assessmententry.h"
#include "clickablelabel.h"
#include "prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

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

void Reference(benchmark::State& state)
{
    Lists w;
    QStringList numbers;
    for (int k = 1; k <= kRows; ++k)
        numbers.append(QString::number(k));
    const QStringList blanks(kRows, QStringLiteral(" "));
    for (auto _ : state) {
        for (QListWidget* list : w.lists)
            list->clear();
        w.lists[0]->addItems(numbers);
        for (int k = 1; k < 4; ++k)
            w.lists[k]->addItems(blanks);
        w.settle();
    }
}
BENCHMARK(Reference)->Unit(benchmark::kMillisecond)->UseRealTime();

void Rebuild(benchmark::State& state)
{
    Lists w;
    SilentPrompts prompts;
    AssessmentEntry entry({w.count, w.lists[0], w.lists[1], w.lists[2], w.lists[3], w.allDates,
                           w.allSeverities},
                          prompts, [] { return 2023; });
    // Two texts of the same count, so that every write is a change.
    const std::array<QString, 2> texts{QString::number(kRows), QStringLiteral("0%1").arg(kRows)};
    int turn = 0;
    for (auto _ : state) {
        w.count->setText(texts[turn ^= 1]);
        w.settle();
    }
    if (w.lists[3]->count() != kRows)
        state.SkipWithError("the rebuild built the wrong number of rows");
}
BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
