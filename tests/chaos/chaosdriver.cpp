/*
 * Drives the main window through one random user action per step, picked by weight from a fixed
 * table, and checks each outcome against a model of what the window should hold. step() picks the
 * action, runs it, and records in a history and a tally the prompts it opened. It then rebuilds
 * the model whenever sNx changed and runs the window checks. Most actions replay the exchanges
 * recorded by the prompts through an ExchangeReader so that the model sees the same answers the
 * window saw. finish() on that reader reports whatever went wrong or was left unread.
 */
#include "chaosdriver.h"

#include "aboutbox.h"
#include "clickablelabel.h"
#include "conversions.h"
#include "fakeplatform.h"
#include "lineeditinput.h"
#include "mainwindow.h"
#include "periodmodel.h"
#include "sysinfo.h"
#include "windowchecks.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>

namespace brovin {

namespace {

// Where the user clicks a row: scrolled into view, in the middle of its visible part (a
// long text makes the row wider than the list).
QPoint visibleCentre(QListWidget* list, QListWidgetItem* item)
{
    // Scrolling first matters for long lists: the rectangle of a row outside the viewport would
    // give an empty intersection and a click on no row.
    list->scrollToItem(item);
    return list->visualItemRect(item).intersected(list->viewport()->rect()).center();
}

} // namespace

// The model starts from whatever count sNx already shows. The textChanged connection lets each
// step count how often sNx was changed by its action.
ChaosDriver::ChaosDriver(MainWindow& window, RandomPrompts& prompts, FakePlatform& platform,
                         RandomTexts& texts)
    : m_window(window), m_prompts(prompts), m_platform(platform), m_texts(texts),
      m_model(kChaosYear)
{
    m_model.rebuild(wholeNumber(m_window.sNx->text().toStdString()));
    connect(m_window.sNx, &QLineEdit::textChanged, this, [this] { ++m_countChanges; });
    // Weights are relative: those listed add to 1070, so clickRow at 200 is the most frequent
    // action and bigCount, clickPicture2 and closeAboutBox at 3 are the rarest.
    m_events = {
        {90, &ChaosDriver::typeIntoCount},
        {30, &ChaosDriver::keyIntoCount},
        {35, &ChaosDriver::pasteIntoCount},
        {3, &ChaosDriver::bigCount},
        {70, &ChaosDriver::typeIntoPeriod},
        {30, &ChaosDriver::keyIntoPeriod},
        {40, &ChaosDriver::pasteIntoPeriod},
        {200, &ChaosDriver::clickRow},
        {90, &ChaosDriver::selectRow},
        {60, &ChaosDriver::keyInList},
        {10, &ChaosDriver::clickBelowRows},
        {45, &ChaosDriver::clickAlluch},
        {45, &ChaosDriver::clickAllsX},
        {60, &ChaosDriver::clickRipenessGroup},
        {60, &ChaosDriver::clickHaulmDestruction},
        {90, &ChaosDriver::clickCommand1},
        {40, &ChaosDriver::carefulSeries},
        {20, &ChaosDriver::contextMenuInCount},
        {20, &ChaosDriver::contextMenuInPeriod},
        {3, &ChaosDriver::clickPicture2},
        {3, &ChaosDriver::closeAboutBox},
        {6, &ChaosDriver::pressSystemInfo},
        {20, &ChaosDriver::pasteTable},
    };
    for (const WeightedEvent& e : m_events)
        m_totalWeight += e.weight;
}

QString ChaosDriver::step(int number)
{
    // Between two of the user's actions the event loop runs: lists lay out their rows.
    QCoreApplication::processEvents();
    // m_number labels the history entry that describe() opens. m_countChanges is cleared so only
    // changes made by this step's action are counted.
    m_number = number;
    m_prompts.beginEvent();
    m_countChanges = 0;
    int pick = m_texts.below(m_totalWeight);
    Event event = m_events.constFirst().event;
    // Walks the table subtracting weights until pick falls inside one. For example, pick 130
    // passes typeIntoCount (130 - 90 = 40) and keyIntoCount (40 - 30 = 10), then lands in
    // pasteIntoCount because 10 < 35. The first event is the fallback should pick pass every
    // weight.
    for (const WeightedEvent& e : m_events) {
        if (pick < e.weight) {
            event = e.event;
            break;
        }
        pick -= e.weight;
    }
    // Only these actions may change sNx; any other action that does is reported below.
    const bool countEvent =
        event == &ChaosDriver::typeIntoCount || event == &ChaosDriver::keyIntoCount ||
        event == &ChaosDriver::pasteIntoCount || event == &ChaosDriver::bigCount ||
        event == &ChaosDriver::contextMenuInCount;
    const QString problem = (this->*event)();
    // The history and tally are updated before any problem is returned, so a failing step still
    // shows its boxes.
    m_history.note(m_prompts.exchanges());
    m_tally.boxes += m_prompts.exchanges().size();
    // sTx's row count stands for the list length, since every change of sNx rebuilds all the lists
    // together.
    m_tally.largestCount = std::max<std::int64_t>(m_tally.largestCount, m_window.sTx->count());
    if (!problem.isEmpty())
        return problem;
    if (m_countChanges > 0 && !countEvent)
        return QStringLiteral("sNx changed, its text now %1").arg(shown(m_window.sNx->text()));
    // Every change of sNx's text discards what the lists held.
    if (m_countChanges > 0) {
        // The whole model is rebuilt from the new text rather than patched, and rebuiltLists()
        // checks the fresh lists before the general checks run.
        m_model.rebuild(wholeNumber(m_window.sNx->text().toStdString()));
        if (const QString rebuilt = WindowChecks(m_window, m_model).rebuiltLists();
            !rebuilt.isEmpty())
            return rebuilt;
    }
    return WindowChecks(m_window, m_model).all();
}

void ChaosDriver::describe(const QString& event)
{
    // Every action calls this once before acting, so the history entry exists before any prompt is
    // recorded against it.
    m_history.begin(m_number, event);
    // The environment is read once per process; setting the variable after the first step has no
    // effect.
    static const bool trace = qEnvironmentVariableIsSet("BROVIN_CHAOS_TRACE");
    if (trace)
        qInfo("#%d %s", m_number, qPrintable(event));
}

QString ChaosDriver::summary() const
{
    return QStringLiteral("%1 boxes shown; Command1 clicked %2 times, %3 of them with new "
                          "results and %4 with a message; longest lists %5 rows")
        .arg(m_tally.boxes)
        .arg(m_tally.calculations)
        .arg(m_tally.newResults)
        .arg(m_tally.calculationMessages)
        .arg(m_tally.largestCount);
}

// --- sNx ---

QString ChaosDriver::typeIntoCount()
{
    QLineEdit* box = m_window.sNx;
    placeCursor(box, m_texts);
    const QString keys = m_texts.keys();
    describe(QStringLiteral("type %1 into sNx %2").arg(shown(keys), cursorText(box)));

    // The digits reach the box, in place of the selection; nothing else does.
    const QString before = box->text();
    // Typed text goes where the selection starts, or at the cursor when nothing is selected.
    const qsizetype at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const qsizetype selected = box->selectedText().size();
    const QString digits = digitsOf(keys);
    // room is how many characters fit once the selection is gone. For example, with maxLength 5,
    // text "12", cursor at 1 and keys "a3b", room is 3 and expected reads "132". With room 0 no
    // digit gets in.
    const qsizetype room = box->maxLength() - (before.size() - selected);
    // When the keys hold no digit at all the text must stay as it was, even with a selection:
    // non-digit keys must not delete it.
    const QString expected = digits.isEmpty()
                                 ? before
                                 : before.left(at) + digits.left(std::max<qsizetype>(room, 0)) +
                                       before.mid(at + selected);
    typeKeys(box, keys);
    if (box->text() != expected)
        return QStringLiteral("sNx reads %1 after typing, expected %2")
            .arg(shown(box->text()), shown(expected));
    // Typing into sNx must never open a box; the lists being rebuilt is checked afterwards by
    // step().
    return noBoxes();
}

QString ChaosDriver::keyIntoCount()
{
    pressSpecialKey(m_window.sNx);
    return noBoxes();
}

QString ChaosDriver::pasteIntoCount()
{
    // Four pastes in five use a plausible count, the rest an odd text.
    paste(m_window.sNx, m_texts.chance(80) ? m_texts.count() : m_texts.odd());
    return noBoxes();
}

QString ChaosDriver::contextMenuInCount()
{
    contextMenuCommand(m_window.sNx);
    return noBoxes();
}

QString ChaosDriver::bigCount()
{
    // With everything selected, whichever way paste() takes, the new number replaces the whole
    // text rather than joining the old digits.
    m_window.sNx->selectAll();
    // Half the time the largest value tried, otherwise any value from 1000 up to it, so long lists
    // get built.
    paste(m_window.sNx, m_texts.chance(50) ? QStringLiteral("32767")
                                           : QString::number(m_texts.between(1000, 32767)));
    return noBoxes();
}

// --- sQ ---

QString ChaosDriver::typeIntoPeriod()
{
    QLineEdit* box = m_window.sQ;
    placeCursor(box, m_texts);
    const QString keys = m_texts.keys();
    describe(QStringLiteral("type %1 into sQ %2").arg(shown(keys), cursorText(box)));
    // Each key may open correction prompts of its own.
    for (const QChar key : keys) {
        // Only the boxes opened from this key on are checked, so a correction prompt is matched to
        // the key that caused it.
        const qsizetype shownBefore = m_prompts.exchanges().size();
        typeKeys(box, QString(key));
        if (const QString problem = periodBoxes(shownBefore); !problem.isEmpty())
            return problem;
    }
    // No final noBoxes(): every box of this step was already checked key by key.
    return QString();
}

QString ChaosDriver::keyIntoPeriod()
{
    pressSpecialKey(m_window.sQ);
    return periodBoxes();
}

QString ChaosDriver::pasteIntoPeriod()
{
    paste(m_window.sQ, m_texts.period());
    return periodBoxes();
}

QString ChaosDriver::contextMenuInPeriod()
{
    contextMenuCommand(m_window.sQ);
    return periodBoxes();
}

// --- the lists ---

QListWidget* ChaosDriver::randomList()
{
    const std::array lists{m_window.sNuch, m_window.sTx, m_window.sX};
    // One of the three lists, each equally likely.
    return lists.at(m_texts.below(3));
}

int ChaosDriver::selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // -1 when nothing is selected; with several selected rows only the first is reported.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

QString ChaosDriver::clickRow()
{
    QListWidget* list = randomList();
    // An empty list has no row to click, so the click goes below the rows instead, and that action
    // describes itself.
    if (list->count() == 0)
        return clickBelowRows();
    // Near the top most of the time, where short lists have their rows.
    const int row = m_texts.chance(80) ? m_texts.below(std::min(list->count(), 12))
                                       : m_texts.below(list->count());
    const bool control = m_texts.chance(5);
    const bool twice = m_texts.chance(10);
    // Two values in twenty pick a button other than the left: 0 the right, 1 the middle.
    const int which = m_texts.below(20);
    const Qt::MouseButton button = which == 0   ? Qt::RightButton
                                   : which == 1 ? Qt::MiddleButton
                                                : Qt::LeftButton;
    const QString buttonName = button == Qt::RightButton    ? QStringLiteral("right ")
                               : button == Qt::MiddleButton ? QStringLiteral("middle ")
                                                            : QString();
    const int selectedBefore = selectedRow(list);
    describe(QStringLiteral("%1%2%3 row %4 of %5 (%6 rows, row %7 selected)")
                 .arg(control ? QStringLiteral("Ctrl+") : QString(), buttonName,
                      twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                 .arg(row)
                 .arg(list->objectName())
                 .arg(list->count())
                 .arg(selectedBefore));
    QListWidgetItem* item = list->item(row);
    const QPoint centre = visibleCentre(list, item);
    const Qt::KeyboardModifiers modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
    QWidget* viewport = list->viewport();
    // A double click is this first click followed by the three events below.
    QTest::mouseClick(viewport, button, modifiers, centre);
    if (twice) {
        // The second click of a double click, as the window system delivers it: a press, the
        // double click, the release.
        QTest::mousePress(viewport, button, modifiers, centre);
        QTest::mouseDClick(viewport, button, modifiers, centre);
        QTest::mouseRelease(viewport, button, modifiers, centre);
    }
    // Every press of the left button on a row opens its prompts, also on the row already
    // selected (with Ctrl too: the list takes the selection away only when the button is
    // released). The prompts here answer at once, so the second press of a double click
    // reaches the list as well. The other buttons select nothing and open nothing.
    int runs = 0;
    // Only prompts naming the clicked row are accepted; any other prompt stops the replay and is
    // reported by finish().
    if (const QString problem = replayRuns(list, row, runs); !problem.isEmpty())
        return problem;
    // Left button: one run per press, so two for a double click; other buttons: none.
    const int expectedRuns = button != Qt::LeftButton ? 0 : twice ? 2 : 1;
    if (runs != expectedRuns)
        return QStringLiteral("the %1%2 opened the prompts of row %3 %4 times")
            .arg(buttonName, twice ? QStringLiteral("double click") : QStringLiteral("click"))
            .arg(row)
            .arg(runs);
    // The selection is compared only for other buttons, since a left click is expected to change
    // it.
    if (button != Qt::LeftButton && selectedRow(list) != selectedBefore)
        return QStringLiteral("the %1click moved the selection of %2 to row %3")
            .arg(buttonName, list->objectName())
            .arg(selectedRow(list));
    return QString();
}

QString ChaosDriver::selectRow()
{
    QListWidget* list = randomList();
    if (list->count() == 0)
        return clickBelowRows();
    const int row = m_texts.chance(80) ? m_texts.below(std::min(list->count(), 12))
                                       : m_texts.below(list->count());
    describe(QStringLiteral("move the selection of %1 to row %2 (%3 rows, row %4 selected)")
                 .arg(list->objectName())
                 .arg(row)
                 .arg(list->count())
                 .arg(selectedRow(list)));
    // Selecting the row already selected is no selection event.
    const bool wasSelected = list->item(row)->isSelected();
    // A programmatic change of the current row, unlike clickRow, so no mouse event is involved.
    list->setCurrentRow(row);
    int runs = 0;
    if (const QString problem = replayRuns(list, row, runs); !problem.isEmpty())
        return problem;
    // One run for a newly selected row, none when the row was already selected.
    if (runs != (wasSelected ? 0 : 1))
        return QStringLiteral("the selection opened the prompts of row %1 %2 times")
            .arg(row)
            .arg(runs);
    return QString();
}

QString ChaosDriver::keyInList()
{
    QListWidget* list = randomList();
    static const std::array<std::pair<Qt::Key, const char*>, 8> keys{{
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_PageUp, "PageUp"},
        {Qt::Key_PageDown, "PageDown"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_Space, "Space"},
        {Qt::Key_1, "1"},
    }};
    const auto& [key, name] = keys.at(m_texts.below(static_cast<int>(keys.size())));
    const int before = selectedRow(list);
    describe(QStringLiteral("key %1 in %2 (%3 rows, row %4 selected, row %5 current)")
                 .arg(QString::fromLatin1(name), list->objectName())
                 .arg(list->count())
                 .arg(before)
                 .arg(list->currentRow()));
    // Keys reach the list only when it has focus; clicking the key into an unfocused list would
    // test nothing.
    list->setFocus();
    // The list's type-ahead search (the digit, and Space after selecting) joins the keys typed
    // within a short time. An empty search ends the one before, so that what the key selects
    // does not depend on how fast the machine runs.
    list->keyboardSearch(QString());
    // The digit is sent as a character so that it carries the text the type-ahead search matches
    // on.
    if (key == Qt::Key_1)
        QTest::keyClick(list, '1');
    else
        QTest::keyClick(list, key);
    // A key that moves the selection to another row opens that row's prompts. Space selects
    // the current row and then searches for the next row starting with a blank, so one key
    // may open the prompts of two rows; the last of them must be the row selected now.
    const int after = selectedRow(list);
    int runs = 0;
    int last = -1;
    // row -1 accepts prompts for any row, since the key decides where the selection goes; last
    // receives the last row replayed.
    if (const QString problem = replayRuns(list, -1, runs, &last); !problem.isEmpty())
        return problem;
    if (runs > 0 && after != last)
        return QStringLiteral("prompts for row %1 of %2, but row %3 is selected")
            .arg(last)
            .arg(list->objectName())
            .arg(after);
    // A selection cleared by the key (after -1) is allowed; only a move to another row must open
    // its prompts.
    if (runs == 0 && after >= 0 && after != before)
        return QStringLiteral("the selection of %1 moved to row %2 without a prompt")
            .arg(list->objectName())
            .arg(after);
    return QString();
}

QString ChaosDriver::clickBelowRows()
{
    QListWidget* list = randomList();
    // Two pixels above the bottom edge of the viewport, centred horizontally: the spot below the
    // last row when the rows do not fill the list.
    const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 2);
    describe(QStringLiteral("click below the rows of %1 (%2 rows)")
                 .arg(list->objectName())
                 .arg(list->count()));
    if (list->indexAt(below).isValid())
        return QString(); // the rows fill the list; no click
    // This click must open no box; it returns without further checks, which step() still runs
    // afterwards.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    return noBoxes();
}

// Replays each run of a list's handler from the recorded prompts into the model and counts them in
// runs. row -1 accepts any row; lastRow, when given, receives the last one replayed.
QString ChaosDriver::replayRuns(QListWidget* list, int row, int& runs, int* lastRow)
{
    // Each run of the list's handler starts with a prompt whose title names its row.
    static const QRegularExpression entryTitle(
        QStringLiteral("^Укажите (дату|пораженность)  (\\d+) учета\\?$"));
    ExchangeReader boxes(m_prompts.exchanges());
    runs = 0;
    while (!boxes.atEnd() && !boxes.failed()) {
        const QRegularExpressionMatch title = entryTitle.match(boxes.nextInputTitle());
        // The second capture is the 1-based row number from the title; a title that does not match
        // gives -1.
        const int named = title.hasMatch() ? title.captured(2).toInt() - 1 : -1;
        if (named < 0 || named >= list->count() || (row >= 0 && named != row))
            break; // left for finish() to report
        // Which model call replays the run depends on the list: sTx replays a date, sX a severity,
        // any other list a whole assessment.
        if (list == m_window.sTx)
            m_model.selectDate(named, boxes);
        else if (list == m_window.sX)
            m_model.selectSeverity(named, boxes);
        else
            m_model.selectAssessment(named, boxes);
        ++runs;
        if (lastRow)
            *lastRow = named;
    }
    return boxes.finish();
}

// --- labels and buttons ---

QString ChaosDriver::clickAlluch()
{
    // The count is read before the click, so the model replays as many dates as sNx showed when
    // the button was pressed.
    const std::int64_t count = wholeNumber(m_window.sNx->text().toStdString());
    describe(QStringLiteral("click Alluch (count %1)").arg(count));
    // Seven clicks in ten go through the mouse, the rest through click(), so both paths reach the
    // handler.
    if (m_texts.chance(70))
        QTest::mouseClick(m_window.Alluch, Qt::LeftButton);
    else
        m_window.Alluch->click();
    ExchangeReader boxes(m_prompts.exchanges());
    m_model.enterAllDates(count, boxes);
    return boxes.finish();
}

QString ChaosDriver::clickAllsX()
{
    const std::int64_t count = wholeNumber(m_window.sNx->text().toStdString());
    describe(QStringLiteral("click AllsX (count %1)").arg(count));
    if (m_texts.chance(70))
        QTest::mouseClick(m_window.AllsX, Qt::LeftButton);
    else
        m_window.AllsX->click();
    ExchangeReader boxes(m_prompts.exchanges());
    m_model.enterAllSeverities(count, boxes);
    return boxes.finish();
}

QString ChaosDriver::clickRipenessGroup()
{
    // Indexed alongside the buttons below: Spel1 must put 40 into sQ, Spel2 46 and so on, up to
    // Spel6 with 84.
    static constexpr std::array kPeriods{40, 46, 52, 60, 64, 84};
    const std::array groups{m_window.Spel1, m_window.Spel2, m_window.Spel3,
                            m_window.Spel4, m_window.Spel5, m_window.Spel6};
    const int group = m_texts.below(6);
    QRadioButton* option = groups.at(group);
    describe(QStringLiteral("click %1").arg(option->objectName()));
    // On the round mark, where a click always lands on the button.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    if (!option->isChecked())
        return QStringLiteral("%1 is not selected after its click").arg(option->objectName());
    if (m_window.sQ->text() != QString::number(kPeriods.at(group)))
        return QStringLiteral("sQ reads %1 after a click on %2")
            .arg(shown(m_window.sQ->text()), option->objectName());
    return noBoxes();
}

QString ChaosDriver::clickHaulmDestruction()
{
    describe(QStringLiteral("click Spel7"));
    QRadioButton* option = m_window.Spel7;
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    ExchangeReader boxes(m_prompts.exchanges());
    // The replay returns the text sQ must show once the dialogue has run with the recorded
    // answers.
    const QString period = replayHaulmDestruction(boxes, kChaosYear);
    if (const QString problem = boxes.finish(); !problem.isEmpty())
        return problem;
    if (m_window.sQ->text() != period)
        return QStringLiteral("sQ reads %1 after the haulm-destruction dialogue, expected %2")
            .arg(shown(m_window.sQ->text()), period);
    return QString();
}

QString ChaosDriver::clickCommand1()
{
    // A click, or one of the keys that press the focused button.
    static const std::array<std::pair<Qt::Key, const char*>, 4> ways{{
        {Qt::Key_unknown, "click"},
        {Qt::Key_Return, "Return on"},
        {Qt::Key_Enter, "keypad Enter on"},
        {Qt::Key_Space, "Space on"},
    }};
    // Six times in ten a mouse click (Key_unknown marks it for calculate()), otherwise one of the
    // three keys, each equally likely.
    const auto& [key, name] = ways.at(m_texts.chance(60) ? 0 : 1 + m_texts.below(3));
    describe(QStringLiteral("%1 Command1").arg(QString::fromLatin1(name)));
    calculate(key);
    ExchangeReader boxes(m_prompts.exchanges());
    replayCalculation(boxes);
    return boxes.finish();
}

void ChaosDriver::calculate(Qt::Key key)
{
    // The three result texts are snapshotted so that a calculation that changes any of them counts
    // as one with new results.
    const QStringList before{m_window.sPoter->text(), m_window.sW->text(), m_window.rSR->text()};
    const qsizetype shownBefore = m_prompts.exchanges().size();
    if (key == Qt::Key_unknown) {
        QTest::mouseClick(m_window.Command1, Qt::LeftButton);
    } else {
        m_window.Command1->setFocus();
        // Enter is sent with the keypad modifier, as the numeric keypad's Enter key arrives.
        QTest::keyClick(m_window.Command1, key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    ++m_tally.calculations;
    // Any box shown by the calculation counts as a calculation message.
    if (m_prompts.exchanges().size() > shownBefore)
        ++m_tally.calculationMessages;
    if (before != QStringList{m_window.sPoter->text(), m_window.sW->text(), m_window.rSR->text()})
        ++m_tally.newResults;
}

void ChaosDriver::replayCalculation(ExchangeReader& boxes)
{
    // At most one message: the date error or the severity-order error of a pair.
    static const QRegularExpression error(
        QStringLiteral("^Ошибка ввода (Даты учетов\\(учеты № \\d+ и  \\d+\\)\\. Соседние учеты "
                       "должны различаться!|данных \\(учеты № \\d+ и  \\d+\\)\\.)$"));
    // No message at all is accepted; one that matches neither error form fails the reader with its
    // text.
    if (const std::optional<QString> message = boxes.anyMessage();
        message && !error.match(*message).hasMatch())
        boxes.fail(QStringLiteral("Command1 showed %1").arg(shown(*message)));
}

QString ChaosDriver::carefulSeries()
{
    // Nine series in ten have 2 to 12 entries, the rest 1 to 40.
    const int count = m_texts.chance(90) ? m_texts.between(2, 12) : m_texts.between(1, 40);
    const RandomTexts::Series series = m_texts.series(count);
    const bool byRows = m_texts.chance(30);
    const QString period =
        m_texts.chance(20) ? QString::number(m_texts.between(1, 120)) : QString();
    describe(QStringLiteral("a careful series %1, dates %2, severities %3%4, then Command1")
                 .arg(byRows ? QStringLiteral("row by row from sNuch")
                             : QStringLiteral("from Alluch and AllsX"),
                      series.dates.join(QLatin1Char(' ')), series.severities.join(QLatin1Char(' ')),
                      period.isEmpty() ? QString() : QStringLiteral(", period ") + period));

    QLineEdit* sNx = m_window.sNx;
    sNx->setFocus();
    sNx->selectAll();
    // With all of sNx selected the typed number replaces it. If the text was already that count,
    // no change fires and the model keeps its entries.
    typeKeys(sNx, QString::number(count));
    if (m_countChanges > 0) {
        m_model.rebuild(count);
        // Cleared after the rebuild so step() does not report this non-count action for changing
        // sNx.
        m_countChanges = 0;
        if (const QString problem = WindowChecks(m_window, m_model).rebuiltLists();
            !problem.isEmpty())
            return problem;
    }
    if (!period.isEmpty()) {
        m_window.sQ->selectAll();
        // insert() replaces the selection directly, without the clipboard or the per-key
        // correction prompts.
        m_window.sQ->insert(period);
        if (m_window.sQ->text() != period)
            return QStringLiteral("sQ reads %1 after %2 was entered")
                .arg(shown(m_window.sQ->text()), period);
    }

    // The prompts are told the series in advance so that they answer with its dates and severities
    // instead of random texts.
    m_prompts.plan(series);
    if (byRows) {
        for (int row = 0; row < count; ++row) {
            // Rows are clicked in order from 0, and the replay below walks them in the same order.
            QTest::mouseClick(m_window.sNuch->viewport(), Qt::LeftButton, {},
                              visibleCentre(m_window.sNuch, m_window.sNuch->item(row)));
        }
    } else {
        QTest::mouseClick(m_window.Alluch, Qt::LeftButton);
        QTest::mouseClick(m_window.AllsX, Qt::LeftButton);
    }
    calculate();

    // The replay reads the boxes in the order they were shown: every assessment or both bulk
    // entries, then the calculation.
    ExchangeReader boxes(m_prompts.exchanges());
    if (byRows) {
        for (int row = 0; row < count; ++row)
            m_model.selectAssessment(row, boxes);
    } else {
        m_model.enterAllDates(count, boxes);
        m_model.enterAllSeverities(count, boxes);
    }
    replayCalculation(boxes);
    return boxes.finish();
}

QString ChaosDriver::pasteTable()
{
    static const QString notATable =
        QStringLiteral("В буфере обмена нет таблицы из двух столбцов: даты и пораженности");
    static const QStringList refusedSeverities{"150", "-3", "н/д", "", "100.5"};
    const std::array<QWidget*, 4> targets{m_window.sNuch, m_window.sTx, m_window.sX,
                                          m_window.Command1};
    QWidget* target = targets.at(m_texts.below(static_cast<int>(targets.size())));

    // The table, and what the rows must hold after it: refused cells keep the blank entry.
    const bool table = !m_texts.chance(10);
    const int count = m_texts.chance(90) ? m_texts.between(1, 12) : m_texts.between(1, 60);
    const QChar delimiter = m_texts.chance(80) ? u'\t' : u';';
    QStringList lines;
    QStringList dates;
    QStringList severities;
    int refused = 0;
    if (!table) {
        static const QStringList others{"", "просто текст", "1\t12.6\t5\n2\t19.6\t10"};
        lines.append(others.at(m_texts.below(static_cast<int>(others.size()))));
    } else {
        // Three tables in ten start with a header row, which must not count as an entry.
        if (m_texts.chance(30))
            lines.append(QStringLiteral("Дата") + delimiter + QStringLiteral("Пораженность, %"));
        const RandomTexts::Series series = m_texts.series(count);
        for (int k = 0; k < count; ++k) {
            // One date in five is drawn on its own rather than from the series; its surrounding
            // blanks must be trimmed away.
            QString date = m_texts.chance(20) ? m_texts.date() : series.dates.at(k);
            QString severity = series.severities.at(k);
            QString expectedDate = date.trimmed();
            QString expectedSeverity = severity;
            // A refused date or severity must leave the single-blank entry, and each refusal adds
            // one to refused.
            if (m_texts.chance(10)) {
                date = m_texts.brokenDate();
                expectedDate = QStringLiteral(" ");
                ++refused;
            }
            if (m_texts.chance(10)) {
                severity =
                    refusedSeverities.at(m_texts.below(static_cast<int>(refusedSeverities.size())));
                expectedSeverity = QStringLiteral(" ");
                ++refused;
            } else if (m_texts.chance(5)) {
                // A severity of 0 is expected to be stored as 0.01.
                severity = QStringLiteral("0");
                expectedSeverity = QStringLiteral("0.01");
            } else if (severity.count(u'.') == 1 && m_texts.chance(30)) {
                // A spreadsheet in a region that writes a decimal comma.
                severity.replace(u'.', u',');
            }
            lines.append(date + delimiter + severity);
            dates.append(expectedDate);
            severities.append(expectedSeverity);
        }
    }
    // Seven tables in ten end with a line break, which must not add an empty row.
    const QString text =
        lines.join(u'\n') + (m_texts.chance(70) ? QStringLiteral("\n") : QString());
    describe(QStringLiteral("Ctrl+V on %1 with %2 on the clipboard")
                 .arg(target->objectName(), shown(text)));

    QApplication::clipboard()->setText(text);
    // The keys go to the main window, which is then the active one even with the About box
    // open: its shortcuts work only there.
    m_window.activateWindow();
    if (!QTest::qWaitForWindowActive(&m_window))
        return QStringLiteral("the main window does not become active");
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

    ExchangeReader boxes(m_prompts.exchanges());
    if (!table) {
        // Exactly this one message is expected, and sNx must stay untouched.
        boxes.message(notATable);
        if (m_countChanges > 0)
            boxes.fail(QStringLiteral("sNx changed without a table"));
        return boxes.finish();
    }
    if (refused > 0) {
        const std::optional<QString> message = boxes.anyMessage();
        // One heading line, one line per refused cell up to 20, and one more line when there are
        // more. For example, 25 refusals give 22 lines, so 21 carriage returns.
        const int lines = 1 + std::min(refused, 20) + (refused > 20 ? 1 : 0);
        if (!message || !message->startsWith(QStringLiteral("Ошибка ввода в ячейках таблицы:")) ||
            message->count(u'\r') + 1 != lines)
            boxes.fail(QStringLiteral("expected one message naming %1 refused cells, got %2")
                           .arg(refused)
                           .arg(message ? shown(*message) : QStringLiteral("none")));
    }
    if (const QString problem = boxes.finish(); !problem.isEmpty())
        return problem;
    // Refused cells still count: sNx holds the number of data rows, header excluded.
    if (m_window.sNx->text() != QString::number(count))
        return QStringLiteral("sNx reads %1 after a table of %2 rows")
            .arg(shown(m_window.sNx->text()))
            .arg(count);
    // The lists must be rebuilt even when sNx already held the same count, so at least one change
    // of its text is required.
    if (m_countChanges == 0)
        return QStringLiteral("the paste did not rebuild the lists");
    m_model.rebuild(count);
    m_countChanges = 0;
    if (const QString problem = WindowChecks(m_window, m_model).rebuiltLists(); !problem.isEmpty())
        return problem;
    // The expected entries are set only after the rebuild, which would otherwise clear them.
    m_model.setEntries(dates, severities);
    return QString();
}

QString ChaosDriver::clickPicture2()
{
    describe(QStringLiteral("click Picture2"));
    QTest::mouseClick(m_window.Picture2, Qt::LeftButton);
    if (const QString problem = noBoxes(); !problem.isEmpty())
        return problem;
    // Exactly one About box must be open afterwards, so clicking while one is already open must
    // not open a second.
    return WindowChecks::aboutBoxes() == 1
               ? QString()
               : QStringLiteral("%1 About boxes open").arg(WindowChecks::aboutBoxes());
}

QString ChaosDriver::closeAboutBox()
{
    describe(QStringLiteral("close the About box (%1 open)").arg(WindowChecks::aboutBoxes()));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QStringLiteral("AboutBox") || !window->isVisible())
            continue;
        // Each visible About box is closed either with Escape or by close(), half the time each.
        if (m_texts.chance(50))
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
    }
    return WindowChecks::aboutBoxes() == 0 ? noBoxes() : QStringLiteral("the About box stays open");
}

QString ChaosDriver::pressSystemInfo()
{
    // The system's information tool is installed or not, at random.
    const bool installed = m_texts.chance(50);
    const std::string tool = "C:\\Program Files\\Tools\\msinfo32.exe";
    // The fake platform is cleared so that neither the registered tool nor the started programs of
    // an earlier step carry over.
    m_platform.reset();
    if (installed)
        m_platform.value(sysinfo::kToolKey, sysinfo::kToolValue, sysinfo::kTypeText, tool + '\0')
            .startable(tool);
    const bool open = WindowChecks::aboutBoxes() == 1;
    describe(QStringLiteral("%1press System Info (tool %2)")
                 .arg(open ? QString() : QStringLiteral("open the About box, "),
                      installed ? QStringLiteral("installed") : QStringLiteral("missing")));
    // Without an open About box one is opened first, through the same click clickPicture2 uses.
    if (!open)
        QTest::mouseClick(m_window.Picture2, Qt::LeftButton);
    QPushButton* button = nullptr;
    // The button is taken from the last visible About box found.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("AboutBox") && window->isVisible())
            button = window->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    if (!button)
        return QStringLiteral("no About box to press System Info in");
    QTest::mouseClick(button, Qt::LeftButton);

    const QList<Exchange>& exchanges = m_prompts.exchanges();
    if (installed) {
        // The installed tool must be started exactly once and nothing else started.
        if (m_platform.started != std::vector<std::string>{tool})
            return QStringLiteral("System Info did not start the installed tool");
        return noBoxes();
    }
    if (!m_platform.started.empty())
        return QStringLiteral("System Info started a program that is not installed");
    // Without the tool, exactly one box must be shown, the unavailable message, and nothing
    // started.
    if (exchanges.size() != 1 ||
        exchanges.first().box != ScriptedPrompts::message(kSysInfoUnavailable))
        return QStringLiteral("System Info without the tool showed %1 boxes, not its one message")
            .arg(exchanges.size());
    return {};
}

// --- typing and pasting ---

void ChaosDriver::pressSpecialKey(QLineEdit* box)
{
    // Three times in twenty this is a click that only places the cursor, at any position from 0 to
    // the text length, and no key is pressed.
    if (m_texts.chance(15)) {
        const int at = m_texts.below(static_cast<int>(box->text().size()) + 1);
        describe(QStringLiteral("click into %1 at %2 of %3 characters")
                     .arg(box->objectName())
                     .arg(at)
                     .arg(box->text().size()));
        box->setCursorPosition(at);
        return;
    }
    const SpecialKey& key = randomSpecialKey(m_texts);
    describe(QStringLiteral("key %1 in %2 %3 (clipboard %4)")
                 .arg(QString::fromLatin1(key.name), box->objectName(), cursorText(box),
                      shown(QApplication::clipboard()->text())));
    press(box, key);
}

void ChaosDriver::contextMenuCommand(QLineEdit* box)
{
    const EditCommand command = randomEditCommand(m_texts);
    // Three times in ten a random selection is made first, from 0 to the text length and 0 to 3
    // characters long, so commands such as cut and delete act on a selection.
    if (m_texts.chance(30))
        box->setSelection(m_texts.below(static_cast<int>(box->text().size()) + 1),
                          m_texts.below(4));
    describe(QStringLiteral("context menu %1 in %2 %3")
                 .arg(nameOf(command), box->objectName(), cursorText(box)));
    run(box, command);
}

void ChaosDriver::paste(QLineEdit* box, const QString& text)
{
    // 0 pastes from the context menu, 1 with Shift+Insert, 2 drops. The first two select
    // everything half the time; a drop always replaces everything.
    const int how = m_texts.below(3);
    if (how < 2 && m_texts.chance(50))
        box->selectAll();
    else if (how == 2)
        box->selectAll();
    static const std::array ways{QStringLiteral("paste from the context menu"),
                                 QStringLiteral("paste with Shift+Insert"), QStringLiteral("drop")};
    describe(QStringLiteral("%1 %2 into %3 %4")
                 .arg(ways.at(how), shown(text), box->objectName(), cursorText(box)));
    box->setFocus();
    // The clipboard is set only for the two clipboard ways; a drop inserts the text directly and
    // leaves the clipboard as it was.
    if (how < 2)
        QApplication::clipboard()->setText(text);
    if (how == 0)
        box->paste();
    else if (how == 1)
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    else
        box->insert(text);
}

QString ChaosDriver::noBoxes() const
{
    // A reader that consumes nothing, so any box shown this step is left for finish() to report.
    ExchangeReader boxes(m_prompts.exchanges());
    return boxes.finish();
}

QString ChaosDriver::periodBoxes(qsizetype from)
{
    // Only the boxes from position from on are read; earlier ones were checked by an earlier call.
    ExchangeReader boxes(m_prompts.exchanges().mid(from));
    const std::optional<QString> corrected = replayCorrections(boxes);
    if (const QString problem = boxes.finish(); !problem.isEmpty())
        return problem;
    // Only when a correction was replayed must sQ show the corrected text; without one, sQ is not
    // compared.
    if (corrected && m_window.sQ->text() != *corrected)
        return QStringLiteral("sQ reads %1 after the correction prompt, expected %2")
            .arg(shown(m_window.sQ->text()), shown(*corrected));
    return QString();
}

} // namespace brovin
