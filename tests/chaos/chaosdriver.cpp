#include "chaosdriver.h"

#include "clickablelabel.h"
#include "conversions.h"
#include "mainwindow.h"
#include "periodmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>

namespace {

const QString kBlank = QStringLiteral(" ");

struct SpecialKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Keys that edit, move, cut, copy, paste or are refused, with and without modifiers.
const std::array kSpecialKeys{
    SpecialKey{Qt::Key_Delete, {}, "Delete"},
    SpecialKey{Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete"},
    SpecialKey{Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete (cut)"},
    SpecialKey{Qt::Key_Backspace, {}, "Backspace"},
    SpecialKey{Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    SpecialKey{Qt::Key_Home, {}, "Home"},
    SpecialKey{Qt::Key_End, {}, "End"},
    SpecialKey{Qt::Key_Left, {}, "Left"},
    SpecialKey{Qt::Key_Right, {}, "Right"},
    SpecialKey{Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    SpecialKey{Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    SpecialKey{Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    SpecialKey{Qt::Key_Up, {}, "Up"},
    SpecialKey{Qt::Key_Down, {}, "Down"},
    SpecialKey{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    SpecialKey{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    SpecialKey{Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    SpecialKey{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    SpecialKey{Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert (copy)"},
    SpecialKey{Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert (paste)"},
    SpecialKey{Qt::Key_Return, {}, "Enter"},
    SpecialKey{Qt::Key_Escape, {}, "Escape"},
    SpecialKey{Qt::Key_Space, {}, "Space"},
    SpecialKey{Qt::Key_Tab, {}, "Tab"},
    SpecialKey{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    SpecialKey{Qt::Key_Minus, {}, "Minus"},
    SpecialKey{Qt::Key_Period, {}, "Point"},
};

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

QString cursorText(const QLineEdit* box)
{
    if (box->hasSelectedText())
        return QStringLiteral("with %1 characters selected from %2")
            .arg(box->selectedText().size())
            .arg(box->selectionStart());
    return QStringLiteral("at %1 of %2 characters").arg(box->cursorPosition()).arg(box->text().size());
}

// Where the user puts the cursor before typing: over the whole text, at its end, or anywhere.
void placeCursor(QLineEdit* box, RandomTexts& texts)
{
    if (texts.chance(40))
        box->selectAll();
    else if (texts.chance(50))
        box->end(false);
    else
        box->setCursorPosition(texts.below(static_cast<int>(box->text().size()) + 1));
}

QString rowText(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->text() : QString();
}

} // namespace

ChaosDriver::ChaosDriver(MainWindow& window, RandomPrompts& prompts, RandomTexts& texts)
    : m_window(window), m_prompts(prompts), m_texts(texts), m_model(kChaosYear)
{
    m_model.rebuild(brovin::wholeNumber(m_window.sNx->text().toStdString()));
    connect(m_window.sNx, &QLineEdit::textChanged, this, [this] { ++m_countChanges; });
    m_events = {
        {90, &ChaosDriver::typeIntoCount},     {30, &ChaosDriver::keyIntoCount},
        {35, &ChaosDriver::pasteIntoCount},    {3, &ChaosDriver::bigCount},
        {70, &ChaosDriver::typeIntoPeriod},    {30, &ChaosDriver::keyIntoPeriod},
        {40, &ChaosDriver::pasteIntoPeriod},   {200, &ChaosDriver::clickRow},
        {90, &ChaosDriver::selectRow},         {60, &ChaosDriver::keyInList},
        {10, &ChaosDriver::clickBelowRows},    {45, &ChaosDriver::clickAlluch},
        {45, &ChaosDriver::clickAllsX},        {60, &ChaosDriver::clickRipenessGroup},
        {60, &ChaosDriver::clickHaulmDestruction}, {90, &ChaosDriver::clickCommand1},
    };
    for (const WeightedEvent& e : m_events)
        m_totalWeight += e.weight;
}

QString ChaosDriver::step(int number)
{
    // Between two of the user's actions the event loop runs: lists lay out their rows.
    QCoreApplication::processEvents();
    m_number = number;
    m_prompts.beginEvent();
    m_countChanges = 0;
    int pick = m_texts.below(m_totalWeight);
    Event event = m_events.constFirst().event;
    for (const WeightedEvent& e : m_events) {
        if (pick < e.weight) {
            event = e.event;
            break;
        }
        pick -= e.weight;
    }
    const bool countEvent = event == &ChaosDriver::typeIntoCount ||
                            event == &ChaosDriver::keyIntoCount ||
                            event == &ChaosDriver::pasteIntoCount || event == &ChaosDriver::bigCount;
    const QString problem = (this->*event)();
    m_history.note(m_prompts.exchanges());
    if (!problem.isEmpty())
        return problem;
    if (m_countChanges > 0 && !countEvent)
        return QStringLiteral("sNx changed, its text now %1").arg(shown(m_window.sNx->text()));
    // Every change of sNx's text discards what the lists held.
    if (m_countChanges > 0) {
        m_model.rebuild(brovin::wholeNumber(m_window.sNx->text().toStdString()));
        if (const QString rebuilt = checkRebuiltLists(); !rebuilt.isEmpty())
            return rebuilt;
    }
    return checkWindow();
}

void ChaosDriver::describe(const QString& event)
{
    m_history.begin(m_number, event);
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
    const qsizetype at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const qsizetype selected = box->selectedText().size();
    const QString digits = digitsOf(keys);
    const qsizetype room = box->maxLength() - (before.size() - selected);
    const QString expected =
        digits.isEmpty() ? before
                         : before.left(at) + digits.left(std::max<qsizetype>(room, 0)) +
                               before.mid(at + selected);
    type(box, keys);
    if (box->text() != expected)
        return QStringLiteral("sNx reads %1 after typing, expected %2")
            .arg(shown(box->text()), shown(expected));
    return noBoxes();
}

QString ChaosDriver::keyIntoCount()
{
    pressSpecialKey(m_window.sNx);
    return noBoxes();
}

QString ChaosDriver::pasteIntoCount()
{
    paste(m_window.sNx, m_texts.chance(80) ? m_texts.count() : m_texts.odd());
    return noBoxes();
}

QString ChaosDriver::bigCount()
{
    m_window.sNx->selectAll();
    paste(m_window.sNx,
          m_texts.chance(50) ? QStringLiteral("32767") : QString::number(m_texts.between(1000, 32767)));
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
        const qsizetype shownBefore = m_prompts.exchanges().size();
        type(box, QString(key));
        if (const QString problem = periodBoxes(shownBefore); !problem.isEmpty())
            return problem;
    }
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

// --- the lists ---

QListWidget* ChaosDriver::randomList()
{
    const std::array lists{m_window.sNuch, m_window.sTx, m_window.sX};
    return lists.at(m_texts.below(3));
}

int ChaosDriver::selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

QString ChaosDriver::clickRow()
{
    QListWidget* list = randomList();
    if (list->count() == 0)
        return clickBelowRows();
    // Near the top most of the time, where short lists have their rows.
    const int row = m_texts.chance(80) ? m_texts.below(std::min(list->count(), 12))
                                       : m_texts.below(list->count());
    const bool control = m_texts.chance(5);
    describe(QStringLiteral("%1click row %2 of %3 (%4 rows, row %5 selected)")
                 .arg(control ? QStringLiteral("Ctrl+") : QString())
                 .arg(row)
                 .arg(list->objectName())
                 .arg(list->count())
                 .arg(selectedRow(list)));
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton,
                      control ? Qt::ControlModifier : Qt::KeyboardModifiers(), centre);
    // Every click on a row opens its prompts, also on the row already selected (with Ctrl
    // too: the list takes the selection away only when the button is released).
    return replaySelection(list, row);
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
    const bool wasSelected = list->item(row)->isSelected();
    list->setCurrentRow(row);
    if (wasSelected)
        return noBoxes();
    return replaySelection(list, row);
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
    list->setFocus();
    if (key == Qt::Key_1)
        QTest::keyClick(list, '1');
    else
        QTest::keyClick(list, key);
    // A key that moves the selection to another row opens that row's prompts. Space selects
    // the current row and then searches for the next row starting with a blank, so one key
    // may open the prompts of two rows: each run is replayed for the row its first prompt
    // names, and the last one must be the row selected now.
    const int after = selectedRow(list);
    ExchangeReader boxes(m_prompts.exchanges());
    int last = -1;
    static const QRegularExpression entryTitle(
        QStringLiteral("^Укажите (дату|пораженность)  (\\d+) учета\\?$"));
    while (!boxes.atEnd() && !boxes.failed()) {
        const QRegularExpressionMatch title = entryTitle.match(boxes.nextInputTitle());
        const int row = title.hasMatch() ? title.captured(2).toInt() - 1 : -1;
        if (row < 0 || row >= list->count()) {
            boxes.fail(QStringLiteral("a key in %1 opened %2")
                           .arg(list->objectName(), shown(boxes.nextInputTitle())));
            break;
        }
        replaySelection(list, row, boxes);
        last = row;
    }
    if (const QString problem = boxes.finish(); !problem.isEmpty())
        return problem;
    if (last >= 0 && after != last)
        return QStringLiteral("prompts for row %1 of %2, but row %3 is selected")
            .arg(last)
            .arg(list->objectName())
            .arg(after);
    if (last < 0 && after >= 0 && after != before)
        return QStringLiteral("the selection of %1 moved to row %2 without a prompt")
            .arg(list->objectName())
            .arg(after);
    return QString();
}

QString ChaosDriver::clickBelowRows()
{
    QListWidget* list = randomList();
    const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 2);
    describe(QStringLiteral("click below the rows of %1 (%2 rows)")
                 .arg(list->objectName())
                 .arg(list->count()));
    if (list->indexAt(below).isValid())
        return QString(); // the rows fill the list; no click
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    return noBoxes();
}

QString ChaosDriver::replaySelection(QListWidget* list, int row)
{
    ExchangeReader boxes(m_prompts.exchanges());
    replaySelection(list, row, boxes);
    return boxes.finish();
}

void ChaosDriver::replaySelection(QListWidget* list, int row, ExchangeReader& boxes)
{
    if (list == m_window.sTx)
        m_model.selectDate(row, boxes);
    else if (list == m_window.sX)
        m_model.selectSeverity(row, boxes);
    else
        m_model.selectAssessment(row, boxes);
}

// --- labels and buttons ---

QString ChaosDriver::clickAlluch()
{
    const std::int64_t count = brovin::wholeNumber(m_window.sNx->text().toStdString());
    describe(QStringLiteral("click Alluch (count %1)").arg(count));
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
    const std::int64_t count = brovin::wholeNumber(m_window.sNx->text().toStdString());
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
    describe(QStringLiteral("click Command1"));
    QTest::mouseClick(m_window.Command1, Qt::LeftButton);
    const QList<Exchange>& shownBoxes = m_prompts.exchanges();
    static const QRegularExpression message(
        QStringLiteral("^Ошибка ввода (Даты учетов\\(учеты № \\d+ и  \\d+\\)\\. Соседние учеты "
                       "должны различаться!|данных \\(учеты № \\d+ и  \\d+\\)\\.)$"));
    if (shownBoxes.size() > 1)
        return QStringLiteral("Command1 showed %1 boxes").arg(shownBoxes.size());
    if (shownBoxes.size() == 1 && (shownBoxes.first().box.kind != Box::Kind::Message ||
                                   !message.match(shownBoxes.first().box.text).hasMatch()))
        return QStringLiteral("Command1 showed %1").arg(shown(shownBoxes.first().box.text));
    return QString();
}

// --- typing and pasting ---

void ChaosDriver::type(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    for (const QChar c : keys) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ChaosDriver::pressSpecialKey(QLineEdit* box)
{
    if (m_texts.chance(15)) {
        const int at = m_texts.below(static_cast<int>(box->text().size()) + 1);
        describe(QStringLiteral("click into %1 at %2 of %3 characters")
                     .arg(box->objectName())
                     .arg(at)
                     .arg(box->text().size()));
        box->setCursorPosition(at);
        return;
    }
    const SpecialKey& key = kSpecialKeys.at(m_texts.below(static_cast<int>(kSpecialKeys.size())));
    describe(QStringLiteral("key %1 in %2 %3 (clipboard %4)")
                 .arg(QString::fromLatin1(key.name), box->objectName(), cursorText(box),
                      shown(QApplication::clipboard()->text())));
    box->setFocus();
    QTest::keyClick(box, key.key, key.modifiers);
}

void ChaosDriver::paste(QLineEdit* box, const QString& text)
{
    const int how = m_texts.below(3);
    if (how < 2 && m_texts.chance(50))
        box->selectAll();
    else if (how == 2)
        box->selectAll();
    static const std::array ways{QStringLiteral("paste from the context menu"),
                                 QStringLiteral("paste with Shift+Insert"),
                                 QStringLiteral("drop")};
    describe(QStringLiteral("%1 %2 into %3 %4")
                 .arg(ways.at(how), shown(text), box->objectName(), cursorText(box)));
    box->setFocus();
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
    ExchangeReader boxes(m_prompts.exchanges());
    return boxes.finish();
}

QString ChaosDriver::periodBoxes(qsizetype from)
{
    ExchangeReader boxes(m_prompts.exchanges().mid(from));
    const std::optional<QString> corrected = replayCorrections(boxes);
    if (const QString problem = boxes.finish(); !problem.isEmpty())
        return problem;
    if (corrected && m_window.sQ->text() != *corrected)
        return QStringLiteral("sQ reads %1 after the correction prompt, expected %2")
            .arg(shown(m_window.sQ->text()), shown(*corrected));
    return QString();
}

// --- the checks ---

QString ChaosDriver::checkWindow() const
{
    for (const QString& problem : {checkPeriod(), checkLists(), checkResults()}) {
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

QString ChaosDriver::checkPeriod() const
{
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,2}$"));
    const QString text = m_window.sQ->text();
    if (!digits.match(text).hasMatch() || text.toInt() > 120)
        return QStringLiteral("sQ reads %1").arg(shown(text));
    return QString();
}

QString ChaosDriver::checkLists() const
{
    const std::int64_t count = brovin::wholeNumber(m_window.sNx->text().toStdString());
    const int rows = count >= 1 && count <= EntryModel::kLargestCount ? static_cast<int>(count) : 0;
    for (const QListWidget* list : {m_window.sNuch, m_window.sTx, m_window.sX, m_window.sR}) {
        if (list->count() != rows)
            return QStringLiteral("%1 has %2 rows, sNx %3 reads %4")
                .arg(list->objectName())
                .arg(list->count())
                .arg(shown(m_window.sNx->text()))
                .arg(count);
    }
    if (m_model.dates().size() != rows)
        return QStringLiteral("the count changed without a change of sNx's text");
    for (int k = 0; k < rows; ++k) {
        if (rowText(m_window.sTx, k) != m_model.dates().at(k))
            return QStringLiteral("sTx row %1 holds %2, expected %3")
                .arg(k)
                .arg(shown(rowText(m_window.sTx, k)), shown(m_model.dates().at(k)));
        if (rowText(m_window.sX, k) != m_model.severities().at(k))
            return QStringLiteral("sX row %1 holds %2, expected %3")
                .arg(k)
                .arg(shown(rowText(m_window.sX, k)), shown(m_model.severities().at(k)));
    }
    return QString();
}

QString ChaosDriver::checkResults() const
{
    const QString point = QRegularExpression::escape(QLocale::system().decimalPoint());
    const auto pattern = [&point](int decimals) {
        return QRegularExpression(QStringLiteral("^[0-9]+%1[0-9]{%2}$").arg(point).arg(decimals));
    };
    static const QRegularExpression rate = pattern(3);
    static const QRegularExpression area = pattern(1);
    static const QRegularExpression loss = pattern(2);
    const auto wrong = [](const QString& text, const QRegularExpression& format) {
        return !text.isEmpty() && !format.match(text).hasMatch();
    };
    if (wrong(m_window.sPoter->text(), loss))
        return QStringLiteral("sPoter shows %1").arg(shown(m_window.sPoter->text()));
    if (wrong(m_window.sW->text(), area))
        return QStringLiteral("sW shows %1").arg(shown(m_window.sW->text()));
    if (wrong(m_window.rSR->text(), rate))
        return QStringLiteral("rSR shows %1").arg(shown(m_window.rSR->text()));
    for (int k = 0; k < m_window.sR->count(); ++k) {
        const QString text = rowText(m_window.sR, k);
        if (text != kBlank && !rate.match(text).hasMatch())
            return QStringLiteral("sR row %1 shows %2").arg(k).arg(shown(text));
    }
    return QString();
}

QString ChaosDriver::checkRebuiltLists() const
{
    for (int k = 0; k < m_window.sNuch->count(); ++k) {
        if (rowText(m_window.sNuch, k) != QString::number(k + 1))
            return QStringLiteral("sNuch row %1 holds %2").arg(k).arg(shown(rowText(m_window.sNuch, k)));
        if (rowText(m_window.sR, k) != kBlank)
            return QStringLiteral("sR row %1 holds %2 after the rebuild")
                .arg(k)
                .arg(shown(rowText(m_window.sR, k)));
    }
    return QString();
}
