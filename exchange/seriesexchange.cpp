/*
 * Moves an assessment series between the window's controls and the clipboard or a CSV file,
 * through one context menu whose commands are also window-wide shortcuts. A pasted table or an
 * opened file is checked by its reader, then passed to showSeries, which writes the count into sNx
 * and the accepted texts into sTx and sX. Copying and saving read the lists and boxes row by row.
 * The last file opened or saved becomes the next save suggestion. One event filter serves the
 * menu, reopening it on a right press beside it, and the widgets that take dropped CSV files.
 */
#include "seriesexchange.h"

#include "filedialogs.h"
#include "pastedtable.h"
#include "prompts.h"
#include "seriescells.h"
#include "seriesfile.h"
#include "seriestable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace brovin {

namespace {

QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

void writeRows(QListWidget* list, const QStringList& texts)
{
    // Writes only as many rows as both the list and texts have; any extra texts or rows are left
    // alone.
    for (int row = 0; row < list->count() && row < texts.size(); ++row)
        list->item(row)->setText(texts.at(row));
}

// A file named in a message: its name, in parentheses as the window names what it refuses.
QString named(const QString& path)
{
    // The file name without its folder: /x/учеты.csv gives (учеты.csv).
    return QStringLiteral("(") + QFileInfo(path).fileName() + QStringLiteral(")");
}

QString notOpened(const QString& path)
{
    // Ends with a colon; callers follow it with a line break and the reason.
    return QStringLiteral("Не удалось открыть файл ") + named(path) + u':';
}

} // namespace

SeriesExchange::SeriesExchange(const SeriesControls& controls, Prompts& prompts,
                               FileDialogs& fileDialogs, std::function<int()> currentYear,
                               QWidget* window)
    : QObject(window), m_controls(controls), m_prompts(prompts), m_fileDialogs(fileDialogs),
      m_currentYear(std::move(currentYear)), m_window(window), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("seriesMenu"));
    // The menu's own presses pass through eventFilter, so a right press beside the open menu can
    // reopen it.
    m_menu->installEventFilter(this);
    m_menu->addAction(addCommand(QStringLiteral("Вставить из таблицы"), Qt::CTRL | Qt::Key_V,
                                 &SeriesExchange::pasteTable));
    m_menu->addAction(addCommand(QStringLiteral("Копировать таблицу"), Qt::CTRL | Qt::Key_C,
                                 &SeriesExchange::copyTable));
    m_menu->addSeparator();
    m_menu->addAction(addCommand(QStringLiteral("Открыть…"), Qt::CTRL | Qt::Key_O,
                                 &SeriesExchange::openChosenFile));
    m_menu->addAction(addCommand(QStringLiteral("Сохранить…"), Qt::CTRL | Qt::Key_S,
                                 &SeriesExchange::saveToChosenFile));
}

QAction* SeriesExchange::addCommand(const QString& text, QKeyCombination key,
                                    void (SeriesExchange::*command)())
{
    // The window owns the action. Added to the window, the shortcut works while the menu is
    // closed, and the menu shows the same action with its key.
    auto* action = new QAction(text, m_window);
    // Window-wide; a text box that uses the key itself (Ctrl+C and Ctrl+V in sNx and sQ) keeps
    // it, because it claims the key before the shortcut sees it.
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, command);
    m_window->addAction(action);
    return action;
}

void SeriesExchange::popUpMenu(const QPoint& globalPosition)
{
    // Just beside the pointer, so that a second right click lands on the list, not the menu.
    m_menu->popup(globalPosition + QPoint(1, 1));
}

void SeriesExchange::requestMenuAgain(const QPoint& globalPosition)
{
    // Only a widget of this window under the pointer is asked; a press over another window opens
    // nothing.
    QWidget* under = QApplication::widgetAt(globalPosition);
    if (!under || under->window() != m_window)
        return;
    // A context-menu request at the press, in the widget's own coordinates, so the widget answers
    // as it would to a real right click.
    QContextMenuEvent request(QContextMenuEvent::Mouse, under->mapFromGlobal(globalPosition),
                              globalPosition);
    QApplication::sendEvent(under, &request);
}

void SeriesExchange::showSeries(const QStringList& dates, const QStringList& severities)
{
    // Writing the count sNx already shows would not change its text, so nothing would be rebuilt.
    // Clearing first makes the write a change, so the lists are refilled with blank entries every
    // time.
    const QString count = QString::number(dates.size());
    if (m_controls.sNx->text() == count)
        m_controls.sNx->clear();
    m_controls.sNx->setText(count);
    // Fills the rows after the rebuild; writeRows writes no more rows than the lists hold.
    writeRows(m_controls.sTx, dates);
    writeRows(m_controls.sX, severities);
}

void SeriesExchange::pasteTable()
{
    const PastedTable table = readPastedTable(QApplication::clipboard()->text(), m_currentYear());
    switch (table.outcome) {
    case PastedTable::Outcome::NoTable:
        m_prompts.tell(
            QStringLiteral("В буфере обмена нет таблицы из двух столбцов: даты и пораженности"));
        return;
    case PastedTable::Outcome::TooManyRows:
        m_prompts.tell(QStringLiteral("Строк в таблице: ") + QString::number(table.rows) +
                       QStringLiteral(", а учетов может быть не более ") +
                       QString::number(kMostPastedRows));
        return;
    case PastedTable::Outcome::Series:
        break;
    }
    // A series with refused cells is still shown, with those cells blank. The refusals then follow
    // in one message.
    showSeries(table.dates, table.severities);
    if (!table.refused.isEmpty())
        m_prompts.tell(
            listingMessage(QStringLiteral("Ошибка ввода в ячейках таблицы:"), table.refused));
}

void SeriesExchange::copyTable()
{
    const SeriesTexts series{.numbers = rowTexts(m_controls.sNuch),
                             .dates = rowTexts(m_controls.sTx),
                             .severities = rowTexts(m_controls.sX),
                             .rates = rowTexts(m_controls.sR),
                             .loss = m_controls.sPoter->text(),
                             .area = m_controls.sW->text(),
                             .meanRate = m_controls.rSR->text(),
                             .period = m_controls.sQ->text()};
    // The clipboard takes ownership of the data; offering both plain text and HTML lets the target
    // pick the form it reads.
    auto* table = new QMimeData;
    table->setText(tableText(series));
    table->setHtml(tableHtml(series));
    QApplication::clipboard()->setMimeData(table);
}

void SeriesExchange::openChosenFile()
{
    const QString path = m_fileDialogs.openFileName();
    if (!path.isEmpty())
        openFile(path);
}

void SeriesExchange::saveToChosenFile()
{
    // No rows in sTx means no assessments, so no dialog opens.
    if (m_controls.sTx->count() == 0) {
        m_prompts.tell(QStringLiteral("Нет учетов для сохранения"));
        return;
    }
    // Suggests the absolute path of the last file opened or saved, or a default name when there is
    // none.
    const QString path =
        m_fileDialogs.saveFileName(m_lastFile.isEmpty() ? QStringLiteral("учеты.csv") : m_lastFile);
    if (!path.isEmpty())
        saveFile(path);
}

bool SeriesExchange::openFile(const QString& path)
{
    QFile file(path);
    // A failed open is told apart by whether the file exists: missing or unreadable.
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompts.tell(notOpened(path) + kLineBreak +
                       (file.exists() ? QStringLiteral("файл не читается")
                                      : QStringLiteral("такого файла нет")));
        return false;
    }
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > kLargestSeriesFile) {
        m_prompts.tell(notOpened(path) + kLineBreak + QStringLiteral("файл больше 64 МБ"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_prompts.tell(notOpened(path) + kLineBreak + QStringLiteral("файл не читается"));
        return false;
    }

    const SeriesFileReading reading = readSeriesFile(bytes, m_currentYear());
    // A file that yields no series lists its problems under the not-opened line.
    if (!reading.series) {
        m_prompts.tell(listingMessage(notOpened(path), reading.problems));
        return false;
    }
    const SeriesFile& series = *reading.series;
    // The series is shown before the period is written. A null period leaves sQ as it is, while an
    // empty but non-null one is still written into it.
    showSeries(series.dates, series.severities);
    // As a typed period: the period check reads it, and asks again above 120 days.
    if (!series.period.isNull())
        m_controls.sQ->setText(series.period);
    // Set only after a successful open, as the next save suggestion.
    m_lastFile = QFileInfo(path).absoluteFilePath();
    if (series.moreSeries)
        m_prompts.tell(QStringLiteral("В файле ") + named(path) +
                       QStringLiteral(" несколько серий учетов, открыта первая (") + series.name +
                       u')');
    return true;
}

bool SeriesExchange::saveFile(const QString& path)
{
    // Written whole or not at all: a failed save leaves the file as it was.
    QSaveFile file(path);
    // Each step runs only if the one before succeeded; write gives -1 on failure, and without
    // commit QSaveFile discards what it wrote. The series is named after the file without its
    // suffixes: учеты.csv gives учеты.
    const bool saved =
        file.open(QIODevice::WriteOnly) &&
        file.write(seriesFileText(QFileInfo(path).completeBaseName(), rowTexts(m_controls.sTx),
                                  rowTexts(m_controls.sX), m_controls.sQ->text())) >= 0 &&
        file.commit();
    if (!saved) {
        m_prompts.tell(QStringLiteral("Не удалось сохранить файл ") + named(path));
        return false;
    }
    m_lastFile = QFileInfo(path).absoluteFilePath();
    return true;
}

QString SeriesExchange::seriesFileIn(const QMimeData* mimeData)
{
    // Only a drag of exactly one local file whose suffix is csv, in any letter case, qualifies.
    // Data.CSV passes; two files or a non-local link give the empty path.
    if (!mimeData || !mimeData->hasUrls() || mimeData->urls().size() != 1)
        return QString();
    const QUrl url = mimeData->urls().constFirst();
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

void SeriesExchange::takeFileDrops(QWidget* widget)
{
    // The widget's drag and drop events then reach eventFilter first.
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool SeriesExchange::eventFilter(QObject* watched, QEvent* event)
{
    // A right press beside the open menu closes it, and asks there for the menu again, as on
    // the desktops our users know; Qt would take the press for closing the menu only.
    if (watched == m_menu) {
        // The second press of a quick pair comes as a double click.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QPoint at = press->globalPosition().toPoint();
            // Acts only on a right press outside the menu's rectangle. The request waits for a
            // zero timer, so it runs after Qt has closed the menu on this press.
            if (press->button() == Qt::RightButton &&
                !m_menu->rect().contains(m_menu->mapFromGlobal(at)))
                QTimer::singleShot(0, this, [this, at] { requestMenuAgain(at); });
        }
        // The press is not consumed, so Qt still closes the menu.
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag with no series file falls through to the widget's own handling.
        if (seriesFileIn(drag->mimeData()).isEmpty())
            break;
        // Accepting a drag that carries a series file lets it go on to the drop.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = seriesFileIn(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drop is over: the drag's source is not kept waiting by a message.
        QTimer::singleShot(0, this, [this, path] { openFile(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brovin
