#include "assessmententry.h"

#include "clickablelabel.h"
#include "conversions.h"
#include "format.h"
#include "leftbuttonselection.h"
#include "prompts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStringList>

#include <utility>

namespace brovin {

namespace {

const QString kBlank = QStringLiteral(" ");

const QString kDatePrompt =
    QStringLiteral("Например:12 июля записываем как 12.7(с точкой между цифрами) ");
const QString kSeverityPrompt = QStringLiteral("Например: 1.2 (с точкой между цифрами)");
// A severity whose value reads as zero is stored as this.
const QString kLeastSeverity = QStringLiteral("0.01");

QString titleFor(const char* question, int row)
{
    return QString::fromUtf8(question) +
           QString::fromStdString(signedNumberText(std::int64_t{row} + 1)) +
           QStringLiteral(" учета?");
}

QString entry(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->text() : QString();
}

void setEntry(QListWidget* list, int row, const QString& text)
{
    if (QListWidgetItem* item = list->item(row))
        item->setText(text);
}

// Writes a prompt's result without the caller testing it. No answer leaves the empty text
// in place of the blank entry, but never erases a date or severity the user entered.
void writeResult(QListWidget* list, int row, const std::optional<QString>& result)
{
    if (result)
        setEntry(list, row, *result);
    else if (entry(list, row) == kBlank)
        setEntry(list, row, QString());
}

double leadingNumber(const QString& text)
{
    return brovin::leadingNumber(text.toStdString());
}

} // namespace

AssessmentEntry::AssessmentEntry(const EntryControls& controls, Prompts& prompts,
                                 std::function<int()> currentYear, QObject* parent)
    : QObject(parent), m_controls(controls), m_prompts(prompts),
      m_currentYear(std::move(currentYear))
{
    for (QListWidget* list : {m_controls.sNuch, m_controls.sTx, m_controls.sX, m_controls.sR})
        list->setUniformItemSizes(true); // keeps the rebuild of 32767 rows fast

    connect(m_controls.sNx, &QLineEdit::textChanged, this, &AssessmentEntry::rebuildLists);
    watchSelection(m_controls.sNuch, &AssessmentEntry::enterAssessment);
    watchSelection(m_controls.sTx, &AssessmentEntry::enterDate);
    watchSelection(m_controls.sX, &AssessmentEntry::enterSeverity);
    connect(m_controls.Alluch, &ClickableLabel::clicked, this, &AssessmentEntry::enterAllDates);
    connect(m_controls.AllsX, &ClickableLabel::clicked, this, &AssessmentEntry::enterAllSeverities);
}

std::int64_t AssessmentEntry::count() const
{
    return wholeNumber(m_controls.sNx->text().toStdString());
}

void AssessmentEntry::rebuildLists()
{
    const QScopedValueRollback busy(m_busy, true);
    const std::int64_t n = count();
    m_controls.sNuch->clear();
    m_controls.sTx->clear();
    m_controls.sX->clear();
    m_controls.sR->clear();
    if (n < 1 || n > kLargestCount)
        return;

    // The row texts are kept once made: making 32767 number texts afresh on every rebuild
    // costs a third of filling the four lists.
    m_numbers.reserve(n);
    while (m_numbers.size() < n) {
        m_numbers.append(QString::number(m_numbers.size() + 1));
        m_blanks.append(kBlank);
    }
    const QStringList numbers = n == m_numbers.size() ? m_numbers : m_numbers.first(n);
    const QStringList blanks = n == m_blanks.size() ? m_blanks : m_blanks.first(n);
    m_controls.sNuch->addItems(numbers);
    m_controls.sTx->addItems(blanks);
    m_controls.sX->addItems(blanks);
    m_controls.sR->addItems(blanks);
}

std::optional<QString> AssessmentEntry::askDate(int row)
{
    const QString answer =
        m_prompts.ask(kDatePrompt, titleFor("Укажите дату ", row), entry(m_controls.sTx, row));
    if (isDate(answer.toStdString(), m_currentYear()))
        return answer;
    m_prompts.tell(
        dateErrorMessage(answer, QStringLiteral("[Например:12 июля записываем как 12.7]")));
    return std::nullopt;
}

std::optional<QString> AssessmentEntry::askSeverity(int row)
{
    QString answer = m_prompts.ask(kSeverityPrompt, titleFor("Укажите пораженность ", row),
                                   entry(m_controls.sX, row));
    if (answer.isEmpty())
        return std::nullopt;
    if (leadingNumber(answer) == 0.0)
        answer = kLeastSeverity;
    const double value = leadingNumber(answer);
    if (value < 0.0 || value > 100.0) {
        m_prompts.tell(QStringLiteral("Величина пораженности ( ") + answer +
                       QStringLiteral(" ) может колебаться от 0 до to 100%"));
        return std::nullopt;
    }
    return answer;
}

void AssessmentEntry::enterDate(int row)
{
    const std::optional<QString> date = askDate(row);
    if (!date)
        return;
    setEntry(m_controls.sTx, row, *date);
    if (entry(m_controls.sX, row) == kBlank)
        writeResult(m_controls.sX, row, askSeverity(row));
}

void AssessmentEntry::enterSeverity(int row)
{
    const std::optional<QString> severity = askSeverity(row);
    if (!severity)
        return;
    setEntry(m_controls.sX, row, *severity);
    if (entry(m_controls.sTx, row) == kBlank)
        writeResult(m_controls.sTx, row, askDate(row));
}

void AssessmentEntry::enterAssessment(int row)
{
    // Both prompts open, the date first, whatever the first one gave.
    writeResult(m_controls.sTx, row, askDate(row));
    writeResult(m_controls.sX, row, askSeverity(row));
}

void AssessmentEntry::enterAllDates()
{
    enterAll(m_controls.sTx, &AssessmentEntry::askDate);
}

void AssessmentEntry::enterAllSeverities()
{
    enterAll(m_controls.sX, &AssessmentEntry::askSeverity);
}

void AssessmentEntry::enterAll(QListWidget* list,
                               std::optional<QString> (AssessmentEntry::*ask)(int))
{
    const QScopedValueRollback busy(m_busy, true);
    const std::int64_t n = count();
    // Rows beyond the list cannot be asked for (the lists stay empty for counts too large).
    for (int k = 0; k < n && k < list->count(); ++k) {
        // A skipped row keeps its text: the run never writes the empty text.
        if (const std::optional<QString> result = (this->*ask)(k))
            setEntry(list, k, *result);
    }
}

void AssessmentEntry::watchSelection(QListWidget* list, void (AssessmentEntry::*handler)(int))
{
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this, list, handler] { onSelectionChanged(list, handler); });
    connect(list, &QListWidget::itemPressed, this, [this, list, handler](QListWidgetItem* item) {
        onPressed(list, list->row(item), handler);
    });
    list->viewport()->installEventFilter(this);
    // Installed after this object's filter, so it runs first: a press of another button than
    // the left one reaches neither the list nor the filter here, and opens nothing.
    selectWithLeftButtonOnly(list);
}

bool AssessmentEntry::eventFilter(QObject* watched, QEvent* event)
{
    // Notes, before the list sees a press, whether the pressed row is selected already.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        for (QListWidget* list : {m_controls.sNuch, m_controls.sTx, m_controls.sX}) {
            if (list->viewport() != watched)
                continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list->indexAt(mouse->position().toPoint());
            const bool selected = index.isValid() && list->selectionModel()->isSelected(index);
            m_pressedViewport = watched;
            m_pressedSelectedRow = selected ? index.row() : -1;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AssessmentEntry::onSelectionChanged(QListWidget* list, void (AssessmentEntry::*handler)(int))
{
    if (m_busy)
        return;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    // Nothing selected: the selection was cleared, not moved to a row.
    if (selected.isEmpty())
        return;
    runHandler(handler, selected.first().row());
}

void AssessmentEntry::onPressed(QListWidget* list, int row, void (AssessmentEntry::*handler)(int))
{
    // A press that selected its row has opened the prompt through the selection change
    // already; a press on the row that was selected before opens it again.
    const bool reselected = m_pressedViewport == list->viewport() && m_pressedSelectedRow == row &&
                            row >= 0 && list->item(row)->isSelected();
    m_pressedViewport = nullptr;
    m_pressedSelectedRow = -1;
    if (m_busy || !reselected)
        return;
    runHandler(handler, row);
}

void AssessmentEntry::runHandler(void (AssessmentEntry::*handler)(int), int row)
{
    const QScopedValueRollback busy(m_busy, true);
    (this->*handler)(row);
}

} // namespace brovin
