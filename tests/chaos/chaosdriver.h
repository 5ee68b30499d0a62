#pragma once

// Plays random events on the main window, one at a time, and checks the window after each:
// typing, special keys and pastes into sNx and sQ, clicks of any mouse button and keyboard
// moves on the rows of sNuch, sTx and sX, clicks on Alluch, AllsX and Spel1 to Spel7,
// Command1 pressed by a click, Enter or Space, tables pasted with Ctrl+V, and the About box
// opened, its System Info button pressed and the box closed.

#include "entrymodel.h"
#include "eventhistory.h"
#include "randomprompts.h"
#include "randomtexts.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;

namespace brovin {

class FakePlatform;
class MainWindow;

class ChaosDriver : public QObject
{
    Q_OBJECT

public:
    ChaosDriver(MainWindow& window, RandomPrompts& prompts, FakePlatform& platform,
                RandomTexts& texts);

    // Plays event `number` and checks the window; the problem found, or the empty text.
    [[nodiscard]] QString step(int number);
    [[nodiscard]] QString history() const { return m_history.report(); }
    // What the run went through, to see that it reaches the paths it should.
    [[nodiscard]] QString summary() const;

private:
    using Event = QString (ChaosDriver::*)();
    struct WeightedEvent
    {
        int weight;
        Event event;
    };

    // The events; each returns a problem with the boxes it showed, or the empty text.
    QString typeIntoCount();
    QString keyIntoCount();
    QString contextMenuInCount();
    QString pasteIntoCount();
    QString bigCount();
    QString typeIntoPeriod();
    QString keyIntoPeriod();
    QString contextMenuInPeriod();
    QString pasteIntoPeriod();
    QString clickRow();
    QString selectRow();
    QString keyInList();
    QString clickBelowRows();
    QString clickAlluch();
    QString clickAllsX();
    QString clickRipenessGroup();
    QString clickHaulmDestruction();
    QString clickCommand1();
    QString clickPicture2();
    QString closeAboutBox();
    QString pressSystemInfo();
    // Types a small count, enters a plausible series and calculates.
    QString carefulSeries();
    // Ctrl+V with a table on the clipboard, some of its cells refused, or with no table.
    QString pasteTable();

    void describe(const QString& event);
    // Command1 pressed by a click (Qt::Key_unknown) or by key, counted in the tally.
    void calculate(Qt::Key key = Qt::Key_unknown);
    // The boxes of a click on Command1: at most one of its two messages.
    static void replayCalculation(ExchangeReader& boxes);
    void pressSpecialKey(QLineEdit* box);
    void contextMenuCommand(QLineEdit* box);
    void paste(QLineEdit* box, const QString& text);
    [[nodiscard]] QString noBoxes() const;
    // The correction prompts shown since box number `from` of the event, and sQ after them.
    [[nodiscard]] QString periodBoxes(qsizetype from = 0);
    // Replays on the model every run of the selection handler of `list` that the event's
    // boxes show, each for `row` (or for the row its first prompt names when row is -1).
    [[nodiscard]] QString replayRuns(QListWidget* list, int row, int& runs, int* lastRow = nullptr);
    [[nodiscard]] QListWidget* randomList();
    [[nodiscard]] static int selectedRow(const QListWidget* list);

    MainWindow& m_window;
    RandomPrompts& m_prompts;
    FakePlatform& m_platform;
    RandomTexts& m_texts;
    EntryModel m_model;
    EventHistory m_history;
    QList<WeightedEvent> m_events;
    int m_totalWeight = 0;
    int m_number = 0;
    int m_countChanges = 0; // changes of sNx's text during the event
    struct Tally
    {
        qsizetype boxes = 0;
        int calculations = 0;
        int newResults = 0;
        int calculationMessages = 0;
        std::int64_t largestCount = 0;
    } m_tally;
};

} // namespace brovin
