// Key presses and clicks as a real X server delivers them: the characters it puts into key
// events, and the selection changing on the mouse press while a modal prompt takes the
// release. Runs only on an X server with xdotool installed, for example:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests/entry/test_realkeys
// Elsewhere (offscreen) every case is skipped.

#include "entrywindow.h"
#include "filteredbox.h"
#include "modalboxes.h"
#include "qtprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QPointer>
#include <QProcess>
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

QTEST_MAIN(TestRealKeys)
#include "test_realkeys.moc"
