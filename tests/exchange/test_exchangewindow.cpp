// The series in and out of the main window, every box through the scripted prompts and every
// file chosen through scripted dialogs: paste, copy, open, save, drops and the command line,
// the menu of the lists and the keys that the text boxes keep.

#include "modalboxes.h"
#include "program.h"
#include "qtfiledialogs.h"
#include "rows.h"
#include "seriesexchange.h"
#include "testfiles.h"
#include "windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace brovin;

namespace {

// A common year: the dates of the series read alike in the window and in brovin-calc.
constexpr int kYear = 2023;

// Four assessments as a spreadsheet copies them, under a header row.
const QString kSeries =
    QStringLiteral("Дата\tПораженность, %\n1.7\t1\n11.7\t5\n21.7\t25\n31.7\t60\n");
const QStringList kDates{"1.7", "11.7", "21.7", "31.7"};
const QStringList kSeverities{"1", "5", "25", "60"};

const QString kCorrectionPrompt =
    QStringLiteral("Период клубнеобразования обычно не превышает 3 месяца?\r"
                   "Укажите период от бутонизации до гибели ботвы в днях");

// Turns a text into the expected Box for a plain message. Inside tests where a QFETCH variable
// named message hides this function, it is called as ::message.
Box message(const QString& text)
{
    return ScriptedPrompts::message(text);
}

// The widget gets focus before the key click so the key arrives as it would after a user clicked
// there. Whether the window's shortcut or the widget itself then handles the key depends on that
// widget, as shortcutsAndTheTextBoxes checks row by row.
void pressCtrl(QWidget* widget, Qt::Key key)
{
    widget->setFocus();
    QTest::keyClick(widget, key, Qt::ControlModifier);
}

// What a drag that carries mimeData does over widget: whether the widget takes it, and the
// drop when it does.
bool dragAndDrop(QWidget* widget, const QMimeData& mimeData)
{
    // Both events are aimed at the centre of the widget and offer copy or move. If the enter event
    // is refused, no drop is sent and the result is false.
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    // The drop carries the action the widget chose while accepting the enter event, as a real drag
    // would.
    QDropEvent drop(QPointF(at), enter.dropAction(), &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

// Files as file managers offer them: their addresses, and their paths as text.
std::unique_ptr<QMimeData> filesDrag(const QStringList& paths)
{
    // The data is returned through a unique_ptr so callers can write *filesDrag(...). The
    // temporary lives until the end of the full expression, which covers the synchronous sendEvent
    // calls in dragAndDrop. The paths are also set as text, one per line, so a widget that takes
    // plain text sees the drag too.
    auto mimeData = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    mimeData->setUrls(urls);
    mimeData->setText(paths.join(u'\n'));
    return mimeData;
}

} // namespace

// The tests expect each case to begin with a count of 3 and a period of 52, since the cases that
// refuse a change assert exactly those values afterwards.
class TestExchangeWindow : public WindowTest
{
    Q_OBJECT

public:
    TestExchangeWindow() : WindowTest(kYear, Showing::Active) {}

private Q_SLOTS:
    // Runs once before any case, so the settings path is redirected before a file dialog can
    // write.
    void initTestCase();

    void pasteBecomesTheSeries();
    void pasteNamesRefusedCells();
    void pasteThatChangesNothing_data();
    void pasteThatChangesNothing();
    void shortcutsAndTheTextBoxes_data();
    void shortcutsAndTheTextBoxes();
    void rightButtonMenuOnEachList_data();
    void rightButtonMenuOnEachList();
    void copyGivesTheTableAsShown();
    void openSetsCountRowsAndPeriod();
    void openThatFailsKeepsTheWindow_data();
    void openThatFailsKeepsTheWindow();
    void savedSeriesOpensAgain();
    void saveThatWritesNothing_data();
    void saveThatWritesNothing();
    void droppedCsvFileOpens_data();
    void droppedCsvFileOpens();
    void otherDropsAreNotTaken();
    void realFileDialogsRememberTheFolder();
    // Last: the program sets up the application (its font) for what follows.
    void commandLineFileOpensAfterStartUp();

private:
    // Holds the ini files of QSettings for the whole run. realFileDialogsRememberTheFolder looks
    // for Brovin/Brovin.ini inside it.
    QTemporaryDir m_settings;
};

void TestExchangeWindow::initTestCase()
{
    // If the temporary folder could not be made, the run stops here rather than letting settings
    // land in the user's own folder.
    QVERIFY(m_settings.isValid());
    // The settings the file dialogs keep go to a temporary folder, not the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

// The header row of kSeries is dropped and its four data rows become the series. The count becomes
// 4, the rows are numbered 1 to 4, and each rate is left as a single space, the blank cell text
// used throughout.
void TestExchangeWindow::pasteBecomesTheSeries()
{
    MainWindow& w = *m_window;
    QApplication::clipboard()->setText(kSeries);
    pressCtrl(w.sNuch, Qt::Key_V);

    QCOMPARE(w.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(w.sNuch), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(rowTexts(w.sTx), kDates);
    QCOMPARE(rowTexts(w.sX), kSeverities);
    QCOMPARE(rowTexts(w.sR), QStringList(4, " "));
    QVERIFY(m_prompts.boxes.isEmpty());

    // The same count again still rebuilds the lists, as a count typed again does: the rates
    // of the last calculation go.
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    // A non-empty sPoter shows that the calculation ran. The rates then differ from blanks, so
    // blank rates after the next paste can only come from the lists being rebuilt.
    QVERIFY(!w.sPoter->text().isEmpty());
    QCOMPARE_NE(rowTexts(w.sR), QStringList(4, " "));
    // This clipboard has no header row, yet its four lines still make four assessments. The count
    // therefore stays 4, and the case is a rebuild with an unchanged count.
    QApplication::clipboard()->setText(QStringLiteral("2.7\t2\n12.7\t6\n22.7\t26\n1.8\t61\n"));
    pressCtrl(w.sTx, Qt::Key_V);
    QCOMPARE(w.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(w.sTx), (QStringList{"2.7", "12.7", "22.7", "1.8"}));
    QCOMPARE(rowTexts(w.sX), (QStringList{"2", "6", "26", "61"}));
    QCOMPARE(rowTexts(w.sR), QStringList(4, " "));
    QVERIFY(m_prompts.boxes.isEmpty());
}

// A refused cell is left blank while the other cell of its row is kept. Here date 32.13 in row 2
// and severity 150 in row 3 are refused, and one box lists both.
void TestExchangeWindow::pasteNamesRefusedCells()
{
    MainWindow& w = *m_window;
    QApplication::clipboard()->setText(QStringLiteral("12.6\t1\n32.13\t5\n26.6\t150\n"));
    // From the lists' menu this time.
    w.exchange().menu()->actions().constFirst()->trigger();

    QCOMPARE(rowTexts(w.sTx), (QStringList{"12.6", " ", "26.6"}));
    QCOMPARE(rowTexts(w.sX), (QStringList{"1", "5", " "}));
    QCOMPARE(m_prompts.boxes, QList<Box>{message("Ошибка ввода в ячейках таблицы:\r"
                                                 "учет № 2: дата (32.13)\r"
                                                 "учет № 3: пораженность (150)")});

    // A long list of refused cells ends with how many more there are.
    m_prompts.reset();
    // Twenty-five rows, each with a refused date. The box holds a heading line, then rows 1 to 20,
    // then a closing line for the other 25 − 20 = 5, so 1 + 20 + 1 = 22 lines split on '\r'.
    QApplication::clipboard()->setText(QStringLiteral("0.0\t1\n").repeated(25));
    pressCtrl(w.sX, Qt::Key_V);
    QCOMPARE(m_prompts.boxes.size(), 1);
    const QStringList lines = m_prompts.boxes.constFirst().text.split(u'\r');
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines.at(20), QStringLiteral("учет № 20: дата (0.0)"));
    QCOMPARE(lines.at(21), QStringLiteral("и еще 5"));
}

// Each clipboard here is refused as a whole, with a single message and no change to the lists.
void TestExchangeWindow::pasteThatChangesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty clipboard") << "" << "В буфере обмена нет таблицы из двух столбцов: даты и пораженности";
    QTest::newRow("three columns") << "1\t12.6\t5\n" << "В буфере обмена нет таблицы из двух столбцов: даты и пораженности";
    // 32768 rows is one more than the limit that the message states.
    QTest::newRow("too many rows") << QStringLiteral("12.6\t1\n").repeated(32768) << "Строк в таблице: 32768, а учетов может быть не более 32767";
    // clang-format on
}

// Row 1 of sTx is marked with 12.6 before the paste. A paste that cleared or rebuilt the lists
// would wipe the mark, so finding it afterwards, with the count still 3, proves that nothing
// changed.
void TestExchangeWindow::pasteThatChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    MainWindow& w = *m_window;
    w.sTx->item(1)->setText(QStringLiteral("12.6"));
    QApplication::clipboard()->setText(clipboard);
    pressCtrl(w.sX, Qt::Key_V);

    QCOMPARE(m_prompts.boxes, QList<Box>{::message(message)});
    QCOMPARE(w.sNx->text(), QStringLiteral("3"));
    QCOMPARE(rowTexts(w.sTx), (QStringList{" ", "12.6", " "}));
    QCOMPARE(rowTexts(w.sX), QStringList(3, " "));
}

// Each row sends a Ctrl key to one control. It then checks the count that follows, the beeps that
// the scripted prompts recorded, and how many open dialogs were asked for.
void TestExchangeWindow::shortcutsAndTheTextBoxes_data()
{
    // clang-format off
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key"); // with Ctrl
    QTest::addColumn<QString>("count"); // sNx afterwards
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("openDialogs");

    // In sNx and sQ the digit filter refuses Ctrl+V and Ctrl+C as before: nothing is pasted.
    QTest::newRow("Ctrl+V in sNx") << "sNx" << Qt::Key_V << "3" << 1 << 0;
    QTest::newRow("Ctrl+V in sQ") << "sQ" << Qt::Key_V << "3" << 1 << 0;
    QTest::newRow("Ctrl+C in sQ") << "sQ" << Qt::Key_C << "3" << 1 << 0;
    // The digit filter refuses only the paste and copy keys; Ctrl+O still reaches the window. The
    // open dialog's queue is empty, so it answers as Cancel and the count stays 3.
    QTest::newRow("Ctrl+O in sNx") << "sNx" << Qt::Key_O << "3" << 0 << 1;
    // In a list Ctrl+V pastes kSeries, so the count becomes its four rows.
    QTest::newRow("Ctrl+V in sX") << "sX" << Qt::Key_V << "4" << 0 << 0;
    QTest::newRow("Ctrl+V on Command1") << "Command1" << Qt::Key_V << "4" << 0 << 0;
    QTest::newRow("Ctrl+O on Spel3") << "Spel3" << Qt::Key_O << "3" << 0 << 1;
    // clang-format on
}

// For every row, sQ stays 52 and the clipboard still holds kSeries. A Ctrl+C that copied the
// table, including the one refused in sQ, would have replaced the clipboard text.
void TestExchangeWindow::shortcutsAndTheTextBoxes()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, count);
    QFETCH(int, beeps);
    QFETCH(int, openDialogs);

    MainWindow& w = *m_window;
    QApplication::clipboard()->setText(kSeries);
    auto* widget = w.findChild<QWidget*>(control);
    QVERIFY(widget);
    pressCtrl(widget, key);

    QCOMPARE(w.sNx->text(), count);
    QCOMPARE(w.sQ->text(), QStringLiteral("52"));
    QCOMPARE(m_prompts.beeps, beeps);
    QCOMPARE(m_fileDialogs.opened, openDialogs);
    QCOMPARE(QApplication::clipboard()->text(), kSeries);
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestExchangeWindow::rightButtonMenuOnEachList_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("sNuch") << "sNuch";
    QTest::newRow("sTx") << "sTx";
    QTest::newRow("sX") << "sX";
    // sR takes no clicks, yet a right-click on it must show the same menu as the other lists.
    QTest::newRow("sR, which takes no clicks") << "sR";
}

void TestExchangeWindow::rightButtonMenuOnEachList()
{
    QFETCH(QString, list);

    auto* target = m_window->findChild<QListWidget*>(list);
    QVERIFY(target);
    // The event goes to the viewport, which receives the mouse events of a QListWidget. Its global
    // position is mapped from the viewport, at the centre of the second row.
    const QPoint at = target->visualItemRect(target->item(1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->viewport()->mapToGlobal(at));
    QApplication::sendEvent(target->viewport(), &event);

    QMenu* menu = m_window->exchange().menu();
    // QTRY_VERIFY lets the event loop run until the popup menu shows, up to the default timeout.
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    // Each action is read as "text|shortcut". The separator has neither, so it appears as a bare
    // "|".
    for (const QAction* action : menu->actions()) {
        items.append(action->text() + QLatin1Char('|') +
                     action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(items, (QStringList{"Вставить из таблицы|Ctrl+V", "Копировать таблицу|Ctrl+C", "|",
                                 "Открыть…|Ctrl+O", "Сохранить…|Ctrl+S"}));
    // The menu is hidden so it stays out of later cases. The right-click must not have selected
    // the row it landed on.
    menu->hide();
    QVERIFY(target->selectedItems().isEmpty());
    QVERIFY(m_prompts.boxes.isEmpty());
}

// After a paste and a calculation, Ctrl+C in sX copies the whole table. The copy holds a header
// row, one row per assessment with its rate, and then the summary rows. The last assessment's rate
// cell is empty in both the text and the HTML.
void TestExchangeWindow::copyGivesTheTableAsShown()
{
    MainWindow& w = *m_window;
    QApplication::clipboard()->setText(kSeries);
    pressCtrl(w.sNuch, Qt::Key_V);
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(!w.sPoter->text().isEmpty());
    pressCtrl(w.sX, Qt::Key_C);

    // The rates and results are taken from the window's own cells, so the check covers the layout
    // of the copy, not the calculated numbers.
    const auto rate = [&w](int row) { return w.sR->item(row)->text(); };
    const QString text =
        QStringLiteral("Учет\tДата\tПораженность, %\tСкорость развития\n"
                       "1\t1.7\t1\t%1\n2\t11.7\t5\t%2\n3\t21.7\t25\t%3\n4\t31.7\t60\t\n"
                       "Потери урожая, %\t%4\n"
                       "Площадь под кривой развития болезни\t%5\n"
                       "Средняя скорость развития по Ван дер Планку\t%6\n"
                       "Период клубнеобразования, дни\t52\n")
            .arg(rate(0), rate(1), rate(2), w.sPoter->text(), w.sW->text(), w.rSR->text());
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), text);

    // The HTML is only searched for each expected row. QVERIFY2 names the row that is missing.
    const QString html = copied->html();
    for (const QString& row :
         {QStringLiteral("<tr><th>Учет</th><th>Дата</th><th>Пораженность, %</th>"
                         "<th>Скорость развития</th></tr>"),
          QStringLiteral("<tr><td>1</td><td>1.7</td><td>1</td><td>%1</td></tr>").arg(rate(0)),
          QStringLiteral("<tr><td>4</td><td>31.7</td><td>60</td><td></td></tr>"),
          QStringLiteral("<tr><td>Потери урожая, %</td><td>%1</td></tr>").arg(w.sPoter->text()),
          QStringLiteral("<tr><td>Период клубнеобразования, дни</td><td>52</td></tr>")})
        QVERIFY2(html.contains(row), qPrintable(row));
    QVERIFY(m_prompts.boxes.isEmpty());
}

// The file holds two series. Only plot 1 is opened: three rows, with the empty third severity
// shown blank. Its period of 130, given on the first row only, goes through the period check. The
// check asks once, the queued answer 75 becomes the period, and then the box about several series
// follows.
void TestExchangeWindow::openSetsCountRowsAndPeriod()
{
    const TestFolder files;
    const QString file = files.path(QStringLiteral("two.csv"));
    QVERIFY(writeFile(file, "series,date,severity,period\n"
                            "plot 1,1.7,1,130\nplot 1,11.7,5,\nplot 1,21.7,,\n"
                            "plot 2,1.7,1,\n"));
    MainWindow& w = *m_window;
    m_fileDialogs.toOpen = QStringList{file};
    // The answer is queued before the key because the input box opens during the open itself.
    m_prompts.answer(QStringLiteral("75"));
    pressCtrl(w.sNuch, Qt::Key_O);

    QCOMPARE(w.sNx->text(), QStringLiteral("3"));
    QCOMPARE(rowTexts(w.sTx), (QStringList{"1.7", "11.7", "21.7"}));
    QCOMPARE(rowTexts(w.sX), (QStringList{"1", "5", " "}));
    // The period as if typed: above 120 days the period check asks for another.
    QCOMPARE(w.sQ->text(), QStringLiteral("75"));
    QCOMPARE(m_prompts.boxes,
             (QList<Box>{ScriptedPrompts::input(kCorrectionPrompt, "Ошибка при вводе", "130"),
                         message("В файле (two.csv) несколько серий учетов, открыта первая "
                                 "(plot 1)")}));
}

// A null QByteArray marks a row whose file is never written, which is different from an empty
// file.
void TestExchangeWindow::openThatFailsKeepsTheWindow_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: no such file
    QTest::addColumn<QString>("message");

    QTest::newRow("no such file") << "missing.csv" << QByteArray() << "Не удалось открыть файл (missing.csv):\rтакого файла нет";
    QTest::newRow("a malformed line") << "bad.csv" << QByteArray("series,date,severity\nA,1.7,1\nA,11.7,12,5\n") << "Не удалось открыть файл (bad.csv):\rстрока 3: полей 4, а в первой строке 3";
    QTest::newRow("cells that fail the checks") << "cells.csv" << QByteArray("series,date,severity\nA,32.13,1\nA,11.7,150\n") << "Не удалось открыть файл (cells.csv):\rстрока 2: дата (32.13)\rстрока 3: пораженность (150)";
    // clang-format on
}

void TestExchangeWindow::openThatFailsKeepsTheWindow()
{
    const TestFolder files;
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    // isNull rather than isEmpty, so that only the missing-file row skips the write.
    if (!content.isNull())
        QVERIFY(writeFile(files.path(name), content));
    MainWindow& w = *m_window;
    w.sTx->item(1)->setText(QStringLiteral("12.6"));
    m_fileDialogs.toOpen = QStringList{files.path(name)};
    pressCtrl(w.sTx, Qt::Key_O);

    QCOMPARE(m_prompts.boxes, QList<Box>{::message(message)});
    QCOMPARE(w.sNx->text(), QStringLiteral("3"));
    QCOMPARE(rowTexts(w.sTx), (QStringList{" ", "12.6", " "}));
    QCOMPARE(rowTexts(w.sX), QStringList(3, " "));
    QCOMPARE(w.sQ->text(), QStringLiteral("52"));
}

// The series is saved, then opened again by a new window. The save keeps the blank fourth severity
// and the period of 60 that the click on Spel4 set.
void TestExchangeWindow::savedSeriesOpensAgain()
{
    const TestFolder files;
    MainWindow& w = *m_window;
    QApplication::clipboard()->setText(kSeries);
    pressCtrl(w.sNuch, Qt::Key_V);
    w.sX->item(3)->setText(QStringLiteral(" ")); // the last severity not entered yet
    // The click lands 6 pixels from Spel4's left edge at mid-height; afterwards the period reads
    // 60, as the next line checks.
    QTest::mouseClick(w.Spel4, Qt::LeftButton, {}, QPoint(6, w.Spel4->height() / 2));
    QCOMPARE(w.sQ->text(), QStringLiteral("60"));

    const QString file = files.path(QStringLiteral("поле 1.csv"));
    m_fileDialogs.toSave = QStringList{file};
    pressCtrl(w.sTx, Qt::Key_S);
    // The first save offers the default name. The file is written as UTF-8 with CRLF line ends.
    // The series column takes the file's base name, the period appears on the first row only, and
    // the blank severity becomes an empty field.
    QCOMPARE(m_fileDialogs.offered, QStringList{"учеты.csv"});
    QCOMPARE(readFile(file), QStringLiteral("series,date,severity,period\r\n"
                                            "поле 1,1.7,1,60\r\n"
                                            "поле 1,11.7,5,\r\n"
                                            "поле 1,21.7,25,\r\n"
                                            "поле 1,31.7,,\r\n")
                                 .toUtf8());
    // The next save offers the file again.
    pressCtrl(w.sTx, Qt::Key_S);
    // value(1) returns an empty text when there was no second offer, so a missing offer fails the
    // comparison instead of reading out of range.
    QCOMPARE(m_fileDialogs.offered.value(1), QFileInfo(file).absoluteFilePath());
    QVERIFY(m_prompts.boxes.isEmpty());

    // Closed and started again, the window opens the same series.
    m_window.reset();
    ScriptedPrompts prompts;
    ScriptedFileDialogs fileDialogs;
    MainWindow again(prompts, m_platform, fileDialogs);
    again.setYearSource([] { return kYear; });
    again.show();
    again.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    fileDialogs.toOpen = QStringList{file};
    pressCtrl(again.sNuch, Qt::Key_O);
    QCOMPARE(again.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(again.sTx), kDates);
    QCOMPARE(rowTexts(again.sX), (QStringList{"1", "5", "25", " "}));
    QCOMPARE(again.sQ->text(), QStringLiteral("60"));
    QVERIFY(prompts.boxes.isEmpty());
}

// In each row nothing is written. With no count, the save stops before any dialog; a cancelled
// dialog shows no box; and a path into a missing folder gives a message naming only the file.
void TestExchangeWindow::saveThatWritesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("answer"); // the save dialog's, in the temporary folder
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("no assessments") << "" << "x.csv" << QStringList{"Нет учетов для сохранения"} << QStringList();
    QTest::newRow("the dialog cancelled") << "3" << "" << QStringList() << QStringList{"учеты.csv"};
    QTest::newRow("a folder that is not there") << "3" << "нет/x.csv" << QStringList{"Не удалось сохранить файл (x.csv)"} << QStringList{"учеты.csv"};
    // clang-format on
}

void TestExchangeWindow::saveThatWritesNothing()
{
    const TestFolder files;
    QFETCH(QString, count);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, offered);

    MainWindow& w = *m_window;
    w.sNx->setText(count);
    if (!answer.isEmpty())
        m_fileDialogs.toSave = QStringList{files.path(answer)};
    pressCtrl(w.sNuch, Qt::Key_S);

    QList<Box> boxes;
    for (const QString& text : messages)
        boxes.append(message(text));
    QCOMPARE(m_prompts.boxes, boxes);
    QCOMPARE(m_fileDialogs.offered, offered);
    // The temporary folder must still hold no file in every row.
    QCOMPARE(QDir(files.dir.path()).entryList(QDir::Files), QStringList());
}

void TestExchangeWindow::droppedCsvFileOpens_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("on the window (and so on the lists and labels)") << "MainWindow";
    QTest::newRow("on sNx, not as text") << "sNx";
    QTest::newRow("on sQ") << "sQ";
    QTest::newRow("on sW, which takes no input") << "sW";
}

void TestExchangeWindow::droppedCsvFileOpens()
{
    const TestFolder files;
    QFETCH(QString, target);

    const QString file = files.path(QStringLiteral("Поле.CSV"));
    QVERIFY(writeFile(file, "series,date,severity\nA,1.7,1\nA,11.7,5\nA,21.7,25\nA,31.7,60\n"));
    MainWindow& w = *m_window;
    // The first row's target matches the window's object name, so the window itself receives the
    // drop.
    QWidget* widget = target == w.objectName() ? &w : w.findChild<QWidget*>(target);
    QVERIFY(widget);
    QVERIFY(dragAndDrop(widget, *filesDrag({file})));

    // Opened once the drop is over.
    QCOMPARE(w.sNx->text(), QStringLiteral("3"));
    QTRY_COMPARE(w.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(w.sTx), kDates);
    QCOMPARE(rowTexts(w.sX), kSeverities);
    QCOMPARE(w.sQ->text(), QStringLiteral("52"));
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestExchangeWindow::otherDropsAreNotTaken()
{
    const TestFolder files;
    const QString csv = files.path(QStringLiteral("a.csv"));
    const QString text = files.path(QStringLiteral("a.txt"));
    QVERIFY(writeFile(csv, "series,date,severity\nA,1.7,1\n"));
    QVERIFY(writeFile(text, "series,date,severity\nA,1.7,1\n"));
    MainWindow& w = *m_window;

    // A .txt file, and two files at once even when both are .csv, are both refused at the enter
    // event.
    QVERIFY(!dragAndDrop(&w, *filesDrag({text})));
    QVERIFY(!dragAndDrop(&w, *filesDrag({csv, csv})));
    // Text dropped on sNx is the box's, as before: it lands in the box, unfiltered.
    QMimeData digits;
    digits.setText(QStringLiteral("7"));
    QVERIFY(dragAndDrop(w.sNx, digits));
    QVERIFY(w.sNx->text().contains(u'7'));
    // The dropped digit goes straight into sNx's text, and the numbered list follows whatever
    // count that text now holds.
    QCOMPARE(w.sNuch->count(), w.sNx->text().toInt());

    // The short wait gives any deferred open a chance to run. The date list staying blank shows
    // that no file was opened.
    QTest::qWait(50);
    QCOMPARE(rowTexts(w.sTx), QStringList(w.sNuch->count(), " "));
    QVERIFY(m_prompts.boxes.isEmpty());
}

// The watcher handles every modal box that shows. Boxes that are not file dialogs with a name box
// are closed. The first dialog gets the file's path and is accepted. The second records the folder
// it opened in and is rejected, so saveFileName returns an empty text.
void TestExchangeWindow::realFileDialogsRememberTheFolder()
{
    const TestFolder files;
    const QString file = files.path(QStringLiteral("a.csv"));
    QVERIFY(writeFile(file, "series,date,severity\nA,1.7,1\n"));
    QtFileDialogs dialogs(m_window.get());
    // The first dialog gets the file typed into its name box, as a user does; the second
    // shows where it opened and is cancelled.
    QStringList titles;
    QString shownFolder;
    const ModalBoxWatcher watcher(
        [&](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!dialog || !name) {
                box->close();
                return;
            }
            titles.append(dialog->windowTitle());
            if (titles.size() == 1) {
                name->setText(file);
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                shownFolder = dialog->directory().absolutePath();
                dialog->reject();
            }
        },
        ModalBoxWatcher::Boxes::Every);

    QCOMPARE(dialogs.openFileName(), file);
    QCOMPARE(dialogs.saveFileName(QStringLiteral("учеты.csv")), QString());
    QCOMPARE(titles, (QStringList{"Открыть учеты", "Сохранить учеты"}));
    // The second dialog opening in the first file's folder, together with the ini file under
    // m_settings, shows that the folder went through QSettings at the path set in initTestCase.
    QCOMPARE(shownFolder, QFileInfo(files.dir.path()).absoluteFilePath());
    QVERIFY(QFile::exists(m_settings.filePath("Brovin/Brovin.ini")));
}

// The Program is built and its window shown before openFileFrom receives an argument list that
// starts with the program name. The count is still 3 right after the call, and QTRY_COMPARE waits
// for the open that runs from the event loop.
void TestExchangeWindow::commandLineFileOpensAfterStartUp()
{
    const TestFolder files;
    const QString file = files.path(QStringLiteral("поле.csv"));
    QVERIFY(writeFile(file, "series,date,severity\nA,1.7,1\nA,11.7,5\nA,21.7,25\nA,31.7,60\n"));
    Program program;
    MainWindow& w = program.window();
    w.show();
    program.openFileFrom({QStringLiteral("brovin"), file});

    // After the start-up sequence, from the event loop, once the window is on the screen.
    QCOMPARE(w.sNx->text(), QStringLiteral("3"));
    QTRY_COMPARE(w.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(w.sTx), kDates);
    QCOMPARE(rowTexts(w.sX), kSeverities);
}

// QTEST_MAIN supplies main, which creates the application object before the test object and runs
// the slots in their declared order.
QTEST_MAIN(TestExchangeWindow)
#include "test_exchangewindow.moc"
