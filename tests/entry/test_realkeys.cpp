// Key presses and clicks as a real X server delivers them: the characters it puts into key
// events, the selection changing on the mouse press while a modal prompt takes the release,
// Enter on the focused calculate button, and the mouse buttons on the lists' rows. Runs only
// on an X server with xdotool installed; CTest runs it on a virtual one, as by hand:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests/entry/test_realkeys
// Elsewhere (offscreen) it skips as a whole.

#include "calculation.h"
#include "entrywindow.h"
#include "fakeplatform.h"
#include "filteredbox.h"
#include "mainwindow.h"
#include "modalboxes.h"
#include "qtprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace brovin;

namespace {

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Real prompts, answered Cancel as soon as they open; counts the input boxes.
class CancellingPrompts final : public Prompts
{
public:
    CancellingPrompts() = default;

    QString ask(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        titles.append(title);
        return m_real.ask(prompt, title, defaultText);
    }
    void tell(const QString& text) override { m_real.tell(text); }
    void beep() override { ++beeps; }

    QStringList titles;
    int beeps = 0;

private:
    QtPrompts m_real;
    ModalBoxWatcher m_canceller{[](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); },
                                ModalBoxWatcher::Boxes::Every};
};

bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The main window with scripted boxes.
struct Main
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    MainWindow window{prompts, platform};
};

QStringList inputTitles(const QList<Box>& boxes)
{
    QStringList titles;
    for (const Box& box : boxes)
        if (box.kind == Box::Kind::Input)
            titles.append(box.title);
    return titles;
}

} // namespace

class TestRealKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keys_data();
    void keys();
    void middleClickPastes();
    void clickOpensOnePrompt();
    void focusOpensNothing();
    void enterPressesCommand1_data();
    void enterPressesCommand1();
    void onlyTheLeftButtonSelects_data();
    void onlyTheLeftButtonSelects();
};

void TestRealKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
}

void TestRealKeys::keys_data()
{
    // clang-format off
    QTest::addColumn<QString>("key"); // xdotool's name; a 9 follows it to show it was handled
    QTest::addColumn<QString>("box"); // the box held "52" with the cursor after the 5
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("beeps");

    QTest::newRow("digit") << "3" << "5392" << "" << 0;
    QTest::newRow("letter") << "a" << "592" << "" << 1;
    QTest::newRow("point") << "period" << "592" << "" << 1;
    QTest::newRow("minus") << "minus" << "592" << "" << 1;
    QTest::newRow("Backspace") << "BackSpace" << "592" << "" << 1;
    QTest::newRow("Enter") << "Return" << "592" << "" << 1;
    QTest::newRow("Escape") << "Escape" << "592" << "" << 1;
    QTest::newRow("Ctrl+V") << "ctrl+v" << "592" << "" << 1;
    QTest::newRow("Ctrl+A") << "ctrl+a" << "592" << "" << 1;
    QTest::newRow("Delete") << "Delete" << "59" << "" << 0;
    QTest::newRow("Right arrow") << "Right" << "529" << "" << 0;
    QTest::newRow("End") << "End" << "529" << "" << 0;
    QTest::newRow("Shift+Insert pastes") << "shift+Insert" << "5x92" << "" << 0;
    QTest::newRow("Tab") << "Tab" << "52" << "9" << 0;
    QTest::newRow("Shift+Tab") << "shift+Tab" << "52" << "9" << 0;
    // clang-format on
}

void TestRealKeys::keys()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, next);
    QFETCH(int, beeps);

    FilteredBox f;
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QVERIFY(activate(f.window));
    f.box->setFocus();
    f.box->setText(QStringLiteral("52"));
    f.box->setCursorPosition(1);
    QTRY_VERIFY(f.box->hasFocus());

    QVERIFY(xdotool({QStringLiteral("key"), key, QStringLiteral("9")}));

    QTRY_VERIFY(f.box->text().contains(QLatin1Char('9')) || f.next->text() == QLatin1String("9"));
    QCOMPARE(f.box->text(), box);
    QCOMPARE(f.next->text(), next);
    QCOMPARE(f.prompts.beeps, beeps);
}

void TestRealKeys::middleClickPastes()
{
    FilteredBox f;
    QVERIFY(activate(f.window));
    QGuiApplication::clipboard()->setText(QStringLiteral("x4"), QClipboard::Selection);
    f.box->setText(QStringLiteral("52"));
    const QPoint at = f.box->mapToGlobal(f.box->rect().center());

    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("2")}));

    // The middle button pastes the selection, unfiltered like the context menu's Paste.
    QTRY_VERIFY(f.box->text().contains(QLatin1String("x4")));
    QCOMPARE(f.prompts.beeps, 0);
}

void TestRealKeys::clickOpensOnePrompt()
{
    EntryWindow w;
    CancellingPrompts prompts;
    const AssessmentEntry entry({w.sNx, w.sNuch, w.sTx, w.sX, w.sR, w.Alluch, w.AllsX}, prompts,
                                [] { return 2023; });
    w.entry.reset(); // only the entry with the real prompts listens
    QVERIFY(activate(w.window));
    const auto clickRow = [&](int row) {
        const QPoint at =
            w.sX->viewport()->mapToGlobal(w.sX->visualItemRect(w.sX->item(row)).center());
        return xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    };
    const QString second = QStringLiteral("Укажите пораженность  2 учета?");

    // A new row: the selection changes on the press and the prompt opens then; the release
    // goes to the prompt.
    QVERIFY(clickRow(1));
    QTRY_COMPARE(prompts.titles, QStringList{second});
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(300);
    QCOMPARE(prompts.titles, QStringList{second});
    QCOMPARE(EntryWindow::selectedRows(w.sX), QList<int>{1});

    // The row already selected: one prompt again.
    QVERIFY(clickRow(1));
    QTRY_COMPARE(prompts.titles, (QStringList{second, second}));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(300);
    QCOMPARE(prompts.titles, (QStringList{second, second}));
}

void TestRealKeys::focusOpensNothing()
{
    EntryWindow w;
    CancellingPrompts prompts;
    const AssessmentEntry entry({w.sNx, w.sNuch, w.sTx, w.sX, w.sR, w.Alluch, w.AllsX}, prompts,
                                [] { return 2023; });
    w.entry.reset();
    QVERIFY(activate(w.window));
    w.sNx->setFocus();
    QTRY_VERIFY(w.sNx->hasFocus());

    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
    QTRY_VERIFY(w.sNuch->hasFocus());
    QTest::qWait(300);
    QVERIFY(prompts.titles.isEmpty());

    // The focus made the first row current without selecting it; a keyboard move selects
    // the next row and opens its prompts.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    QTRY_COMPARE(prompts.titles, (QStringList{QStringLiteral("Укажите дату  2 учета?"),
                                              QStringLiteral("Укажите пораженность  2 учета?")}));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestRealKeys::enterPressesCommand1_data()
{
    // clang-format off
    QTest::addColumn<QString>("focus");    // the control holding the focus
    QTest::addColumn<QStringList>("keys"); // xdotool's command
    QTest::addColumn<int>("calculations");
    QTest::addColumn<int>("beeps");

    QTest::newRow("Return on Command1") << "Command1" << QStringList{"key", "Return"} << 1 << 0;
    QTest::newRow("keypad Enter on Command1") << "Command1" << QStringList{"key", "KP_Enter"} << 1 << 0;
    QTest::newRow("Space on Command1") << "Command1" << QStringList{"key", "space"} << 1 << 0;
    QTest::newRow("Return held down on Command1") << "Command1" << QStringList{"keydown", "Return", "sleep", "1.5", "keyup", "Return"} << 1 << 0;
    QTest::newRow("Return in sNx is refused") << "sNx" << QStringList{"key", "Return"} << 0 << 1;
    QTest::newRow("keypad Enter in sQ is refused") << "sQ" << QStringList{"key", "KP_Enter"} << 0 << 1;
    // clang-format on
}

void TestRealKeys::enterPressesCommand1()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, keys);
    QFETCH(int, calculations);
    QFETCH(int, beeps);

    // Two assessments on the same day: every calculation shows the date error, once.
    Main main;
    main.window.sNx->setText(QStringLiteral("2"));
    for (int row = 0; row < 2; ++row) {
        main.window.sTx->item(row)->setText(QStringLiteral("12.7"));
        main.window.sX->item(row)->setText(QString::number(5 * (row + 1)));
    }
    const Box dateError = ScriptedPrompts::message(QString::fromStdString(dateErrorMessage(0)));
    QVERIFY(activate(main.window));
    auto* control = main.window.findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());

    QVERIFY(xdotool(keys));

    if (calculations > 0)
        QTRY_COMPARE(main.prompts.boxes.size(), calculations);
    else
        QTRY_COMPARE(main.prompts.beeps, beeps);
    QTest::qWait(300); // time for a second calculation to show
    QCOMPARE(main.prompts.boxes, QList<Box>(calculations, dateError));
    QCOMPARE(main.prompts.beeps, beeps);
    QVERIFY(!main.window.Command1->isDown());
}

void TestRealKeys::onlyTheLeftButtonSelects_data()
{
    const QString date = QStringLiteral("Укажите дату  2 учета?");
    const QString severity = QStringLiteral("Укажите пораженность  2 учета?");
    // clang-format off
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("button");      // xdotool's: 1 left, 2 middle, 3 right
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("prompts"); // the input boxes that open, in order
    QTest::addColumn<int>("menus");           // context menu requests

    QTest::newRow("sNuch, left") << "sNuch" << "1" << 1 << QStringList{date, severity} << 0;
    QTest::newRow("sNuch, right") << "sNuch" << "3" << 1 << QStringList{} << 1;
    QTest::newRow("sNuch, middle") << "sNuch" << "2" << 1 << QStringList{} << 0;
    QTest::newRow("sTx, left") << "sTx" << "1" << 1 << QStringList{date} << 0;
    QTest::newRow("sTx, right") << "sTx" << "3" << 1 << QStringList{} << 1;
    QTest::newRow("sTx, middle") << "sTx" << "2" << 1 << QStringList{} << 0;
    QTest::newRow("sX, left") << "sX" << "1" << 1 << QStringList{severity} << 0;
    QTest::newRow("sX, right") << "sX" << "3" << 1 << QStringList{} << 1;
    QTest::newRow("sX, middle") << "sX" << "2" << 1 << QStringList{} << 0;
    QTest::newRow("sTx, right double click") << "sTx" << "3" << 2 << QStringList{} << 2;
    QTest::newRow("sX, middle double click") << "sX" << "2" << 2 << QStringList{} << 0;
    // clang-format on
}

void TestRealKeys::onlyTheLeftButtonSelects()
{
    QFETCH(QString, list);
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(QStringList, prompts);
    QFETCH(int, menus);

    Main main;
    for (qsizetype k = 0; k < prompts.size(); ++k)
        main.prompts.cancel();
    auto* rows = main.window.findChild<QListWidget*>(list);
    QVERIFY(rows);
    // Where a right-button menu would come from: the request still reaches the list.
    rows->setContextMenuPolicy(Qt::CustomContextMenu);
    const QSignalSpy menuRequests(rows, &QWidget::customContextMenuRequested);
    QVERIFY(activate(main.window));
    const QPoint at = rows->viewport()->mapToGlobal(rows->visualItemRect(rows->item(1)).center());

    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                     QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                     QStringLiteral("--delay"), QStringLiteral("100"), button}));

    if (!prompts.isEmpty())
        QTRY_COMPARE(inputTitles(main.prompts.boxes), prompts);
    QTRY_COMPARE(menuRequests.size(), menus);
    QTest::qWait(300);
    QCOMPARE(inputTitles(main.prompts.boxes), prompts);
    QCOMPARE(main.prompts.problems(), QString());
    QCOMPARE(menuRequests.size(), menus);
    QCOMPARE(EntryWindow::selectedRows(rows), prompts.isEmpty() ? QList<int>{} : QList<int>{1});
}

QTEST_MAIN(TestRealKeys)
#include "test_realkeys.moc"
