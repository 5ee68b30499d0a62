// The clipboard, drag and drop and the right button as a real X server delivers them: a table
// another program put on the clipboard is pasted with Ctrl+V, the copied table is read by
// another program as text and as HTML, a .csv file dragged onto the window opens, and a right
// click on a list opens the menu and nothing else. Runs only on an X server with xdotool
// installed; CTest runs it on a virtual one, as by hand:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests/exchange/test_realexchange
// Elsewhere (offscreen) it skips as a whole.

#include "rows.h"
#include "seriesexchange.h"
#include "testfiles.h"
#include "windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDrag>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace brovin;

namespace {

const QString kSeries =
    QStringLiteral("Дата\tПораженность, %\n1.7\t1\n11.7\t5\n21.7\t25\n31.7\t60\n");

QString helper()
{
    return QStringLiteral(BROVIN_CLIPBOARD_HELPER);
}

QByteArray clipboardOfAnotherProgram(const QString& type)
{
    QProcess read;
    read.start(helper(), {QStringLiteral("read"), type});
    // Answering the reader needs this program's event loop.
    QDeadlineTimer deadline(20000);
    while (read.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    return read.readAllStandardOutput();
}

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QStringList at(const QPoint& point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

// A window of another kind that starts dragging a file as soon as the button is pressed on it.
class DragSource : public QWidget
{
public:
    explicit DragSource(QString file) : m_file(std::move(file))
    {
        setWindowTitle(QStringLiteral("drag source"));
        setGeometry(520, 40, 80, 80);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        // As file managers offer a file: its address, and its path as text.
        data->setUrls({QUrl::fromLocalFile(m_file)});
        data->setText(m_file);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_file;
};

} // namespace

class TestRealExchange : public WindowTest
{
    Q_OBJECT

public:
    TestRealExchange() : WindowTest(2023, Showing::Active) {}

private Q_SLOTS:
    void initTestCase();
    void clipboardBetweenPrograms();
    void fileDraggedOntoTheWindow_data();
    void fileDraggedOntoTheWindow();
    void rightClickOpensTheMenuOnly_data();
    void rightClickOpensTheMenuOnly();
};

void TestRealExchange::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void TestRealExchange::clipboardBetweenPrograms()
{
    const TestFolder files;
    const QString table = files.path(QStringLiteral("table.txt"));
    QVERIFY(writeFile(table, kSeries.toUtf8()));
    QProcess offer;
    offer.start(helper(), {QStringLiteral("offer"), table});
    QVERIFY(offer.waitForReadyRead(20000));
    QCOMPARE(offer.readLine(), QByteArray("ready\n"));

    MainWindow& w = *m_window;
    w.sNuch->setFocus();
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
    QTRY_COMPARE(w.sNx->text(), QStringLiteral("4"));
    QCOMPARE(rowTexts(w.sTx), (QStringList{"1.7", "11.7", "21.7", "31.7"}));
    QCOMPARE(rowTexts(w.sX), (QStringList{"1", "5", "25", "60"}));

    QTest::mouseClick(w.Command1, Qt::LeftButton);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}));
    // The other program gives the clipboard up to the window.
    QTRY_VERIFY_WITH_TIMEOUT(offer.state() == QProcess::NotRunning, 20000);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->text().contains(w.sPoter->text()));
    QCOMPARE(QString::fromUtf8(clipboardOfAnotherProgram(QStringLiteral("text/plain"))),
             copied->text());
    QCOMPARE(QString::fromUtf8(clipboardOfAnotherProgram(QStringLiteral("text/html"))),
             copied->html());
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestRealExchange::fileDraggedOntoTheWindow_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("onto a list") << "sX";
    QTest::newRow("onto sNx") << "sNx";
}

void TestRealExchange::fileDraggedOntoTheWindow()
{
    QFETCH(QString, target);

    const TestFolder files;
    const QString file = files.path(QStringLiteral("поле.csv"));
    QVERIFY(writeFile(file, "series,date,severity\nA,1.7,1\nA,11.7,5\nA,21.7,25\nA,31.7,60\n"));
    MainWindow& w = *m_window;
    DragSource source(file);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    auto* over = w.findChild<QWidget*>(target);
    QVERIFY(over);

    // The pointer presses on the source, moves onto the window in steps and lets go; the drag
    // runs its own event loop meanwhile, so xdotool runs on its own.
    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint to = over->mapToGlobal(over->rect().center());
    const QPoint halfway = (from + to) / 2;
    QStringList steps{QStringLiteral("mousemove")};
    steps << at(from) << QStringLiteral("mousedown") << QStringLiteral("1")
          << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousemove")
          << at(halfway) << QStringLiteral("sleep") << QStringLiteral("0.3")
          << QStringLiteral("mousemove") << at(to) << QStringLiteral("sleep")
          << QStringLiteral("0.3") << QStringLiteral("mousemove") << at(to + QPoint(1, 1))
          << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"), steps));

    QTRY_COMPARE_WITH_TIMEOUT(w.sNx->text(), QStringLiteral("4"), 20000);
    QCOMPARE(rowTexts(w.sTx), (QStringList{"1.7", "11.7", "21.7", "31.7"}));
    QCOMPARE(rowTexts(w.sX), (QStringList{"1", "5", "25", "60"}));
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestRealExchange::rightClickOpensTheMenuOnly_data()
{
    // clang-format off
    QTest::addColumn<QString>("list");
    // Right-clicked while the menu is open, beside it: the menu opens below and to the right
    // of the pointer, and sR's rows lie a little lower than the others.
    QTest::addColumn<QString>("next");
    QTest::newRow("sNuch, then sX") << "sNuch" << "sX";
    QTest::newRow("sTx, then sTx again") << "sTx" << "sTx";
    QTest::newRow("sX, then sNuch") << "sX" << "sNuch";
    QTest::newRow("sR, which takes no clicks, then sX") << "sR" << "sX";
    // clang-format on
}

void TestRealExchange::rightClickOpensTheMenuOnly()
{
    QFETCH(QString, list);
    QFETCH(QString, next);

    MainWindow& w = *m_window;
    QMenu* menu = w.exchange().menu();
    const auto rightClick = [&w, menu](const QString& name) {
        auto* rows = w.findChild<QListWidget*>(name);
        const QPoint at =
            rows->viewport()->mapToGlobal(rows->visualItemRect(rows->item(1)).center());
        QVERIFY(xdotool(QStringList{QStringLiteral("mousemove")}
                        << QStringList{QString::number(at.x()), QString::number(at.y())}
                        << QStringList{QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY(menu->isVisible());
        QTRY_COMPARE(menu->pos(), at + QPoint(1, 1));
    };

    rightClick(list);
    // Another right click moves the menu there, as on the desktops our users know.
    rightClick(next);
    QTest::qWait(300);
    QVERIFY(menu->isVisible());

    // The left button chooses from the menu: the clipboard's table is pasted.
    QApplication::clipboard()->setText(kSeries);
    QAction* paste = menu->actions().constFirst();
    const QPoint item = menu->mapToGlobal(menu->actionGeometry(paste).center());
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(item.x()),
                     QString::number(item.y()), QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(w.sNx->text(), QStringLiteral("4"));

    // No prompt opened and no row was selected.
    QVERIFY(m_prompts.boxes.isEmpty());
    for (const QListWidget* rows : {w.sNuch, w.sTx, w.sX, w.sR})
        QVERIFY(rows->selectedItems().isEmpty());
}

QTEST_MAIN(TestRealExchange)
#include "test_realexchange.moc"
