// The main window as it starts: its rows and texts, the places of its controls, and the
// outputs that the keyboard and the mouse cannot reach.

#include "mainwindow.h"
#include "rows.h"
#include "scriptedprompts.h"
#include "windowtest.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace brovin;

// Each slot works on m_window, the window that WindowTest builds, and on m_prompts, which the
// tests script with answer, cancel and reset and whose boxes list is checked after an action.
class TestMainWindow : public WindowTest
{
    Q_OBJECT

public:
    TestMainWindow() : WindowTest(std::nullopt, Showing::Active) {}

private Q_SLOTS:
    // In the start state sNuch numbers the rows 1 to 3 and sTx, sX and sR each hold one blank row
    // per number. sNx shows the count 3, sQ shows 52, and Spel3 is the one checked option.
    void startsWithThreeBlankAssessments()
    {
        const MainWindow& w = *m_window;
        QCOMPARE(rowTexts(w.sNuch), QStringList({"1", "2", "3"}));
        const QStringList blanks{" ", " ", " "};
        QCOMPARE(rowTexts(w.sTx), blanks);
        QCOMPARE(rowTexts(w.sX), blanks);
        QCOMPARE(rowTexts(w.sR), blanks);
        QCOMPARE(w.sNx->text(), QString("3"));
        QCOMPARE(w.sQ->text(), QString("52"));
        const QList<QRadioButton*> spel{w.Spel1, w.Spel2, w.Spel3, w.Spel4,
                                        w.Spel5, w.Spel6, w.Spel7};
        // Each of the seven options must be checked exactly when it is Spel3, so a second checked
        // option fails as surely as an unchecked Spel3.
        for (const QRadioButton* option : spel)
            QCOMPARE(option->isChecked(), option == w.Spel3);
        QVERIFY(w.sPoter->text().isEmpty());
        QVERIFY(w.sW->text().isEmpty());
        QVERIFY(w.rSR->text().isEmpty());

        // The focus lands in sNuch without choosing a row, so no prompt opens.
        QCOMPARE(QApplication::focusWidget(), w.sNuch);
        QVERIFY(w.sNuch->selectedItems().isEmpty());
        // An empty boxes list shows that building the window asked nothing of the user.
        QVERIFY(m_prompts.boxes.isEmpty());
    }

    // Each row gives a control, the objectName of its direct parent widget, and its geometry in
    // that parent's coordinates, so sQ, Spel7 and Line5 are measured from Frame1's corner rather
    // than the window's.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1 banner") << "Label1"
                                       << "MainWindow" << QRect(56, 0, 385, 73);
        QTest::newRow("sR starts lower than sX") << "sR"
                                                 << "MainWindow" << QRect(256, 320, 33, 170);
        QTest::newRow("sX") << "sX"
                            << "MainWindow" << QRect(176, 312, 33, 182);
        QTest::newRow("Command1") << "Command1"
                                  << "MainWindow" << QRect(296, 144, 137, 65);
        QTest::newRow("rSR") << "rSR"
                             << "MainWindow" << QRect(352, 464, 49, 25);
        QTest::newRow("Frame1") << "Frame1"
                                << "MainWindow" << QRect(16, 72, 249, 145);
        QTest::newRow("sQ inside Frame1") << "sQ"
                                          << "Frame1" << QRect(152, 80, 49, 25);
        QTest::newRow("Spel7 inside Frame1") << "Spel7"
                                             << "Frame1" << QRect(8, 112, 217, 25);
        QTest::newRow("Line5 is 3 pixels wide") << "Line5"
                                                << "Frame1" << QRect(175, 64, 3, 17);
        QTest::newRow("Line2 runs down to the note") << "Line2"
                                                     << "MainWindow" << QRect(312, 224, 1, 273);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        // findChild searches the whole tree, so controls inside Frame1 are found too; the QVERIFY
        // stops the test before a null control is used.
        const auto* control = m_window->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(control->geometry(), geometry);
    }

    // size() excludes the frame, so this checks only the client area.
    void clientAreaIs6732By8184Twips() { QCOMPARE(m_window->size(), QSize(449, 546)); }

    // The controls keep fixed geometries when the window grows. QTRY_COMPARE waits until the
    // resize has taken effect, so Command1 is compared in the larger window.
    void resizingMovesNothing()
    {
        const QRect before = m_window->Command1->geometry();
        m_window->resize(700, 700);
        QTRY_COMPARE(m_window->size(), QSize(700, 700));
        QCOMPARE(m_window->Command1->geometry(), before);
    }

    // Both chains start and end at sNuch, where the focus starts, so each proves the cycle closes.
    // sR, sPoter, sW and rSR never appear, and the option group is entered only at Spel3, the
    // checked option.
    void tabPassesOverTheOutputs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("Tab") << int(Qt::Key_Tab)
                             << QStringList{"sNuch", "sTx", "sX",       "Spel3",
                                            "sQ",    "sNx", "Command1", "sNuch"};
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab)
            << QStringList{"sNuch", "Command1", "sNx", "sQ", "Spel3", "sX", "sTx", "sNuch"};
    }
    void tabPassesOverTheOutputs()
    {
        // Into the group of options at the selected one, as on the classic desktop.
        QFETCH(int, key);
        QFETCH(QStringList, chain);
        QStringList visited;
        // The focus is recorded before each press, so with eight names the first is the starting
        // focus and the last is the focus after seven presses.
        for (int step = 0; step < chain.size(); ++step) {
            visited.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(visited, chain);
    }

    void outputsTakeNoFocusNorInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sR") << "sR";
        QTest::newRow("sPoter") << "sPoter";
        QTest::newRow("sW") << "sW";
        QTest::newRow("rSR") << "rSR";
    }
    // A disabled widget takes neither the click nor the typed "12", so both the focus and the
    // content must be as before.
    void outputsTakeNoFocusNorInput()
    {
        QFETCH(QString, name);
        auto* output = m_window->findChild<QWidget*>(name);
        QVERIFY(output);
        QVERIFY(!output->isEnabled());
        QWidget* const before = QApplication::focusWidget();
        QTest::mouseClick(output, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(output, "12");
        QCOMPARE(QApplication::focusWidget(), before);
        // qobject_cast gives null for other types, so each output is checked by at most one of
        // these branches, according to its type.
        if (auto* box = qobject_cast<QLineEdit*>(output))
            QVERIFY(box->text().isEmpty());
        if (auto* list = qobject_cast<QListWidget*>(output)) {
            QVERIFY(list->selectedItems().isEmpty());
            QCOMPARE(rowTexts(list), QStringList({" ", " ", " "}));
        }
    }

    // Each row puts the widest text its list must show into the first row, for example "0.165" in
    // sR, which is 33 pixels wide.
    void listRowsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("a rate in sR") << "sR"
                                      << "0.165";
        QTest::newRow("a severity with two decimals in sX") << "sX"
                                                            << "99.99";
        QTest::newRow("a date in sTx") << "sTx"
                                       << "31.12";
        QTest::newRow("a three-digit assessment number") << "sNuch"
                                                         << "999";
    }
    void listRowsShowTheirWholeText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* list = m_window->findChild<QListWidget*>(name);
        QVERIFY(list);
        list->item(0)->setText(text);
        const QRect row = list->visualItemRect(list->item(0));
        // The 2 pixels match the indent that ListRowDelegate leaves before the text. If "0.165"
        // advanced 29 pixels, it would need 31 and fit in a row 33 wide.
        const int needed = 2 + QFontMetrics(list->font()).horizontalAdvance(text);
        QVERIFY2(needed <= row.width(),
                 qPrintable(QString("%1 of %2 pixels").arg(needed).arg(row.width())));
    }

    // Each answer ends in a character that could make a row taller than one line: a line break of
    // some kind, or a digit drawn from a fallback font.
    void oddAnswersKeepTheRowsInLine_data()
    {
        QTest::addColumn<QString>("severity");
        // The severity prompt keeps an answer as typed: a value copied from a spreadsheet ends in
        // a line break.
        QTest::newRow("line feed") << "8\n";
        QTest::newRow("carriage return and line feed") << "8\r\n";
        QTest::newRow("line separator") << "8\u2028";
        // Characters that the list's font lacks come from a taller one.
        QTest::newRow("full-width digits after the number") << "8\uFF18";
    }
    void oddAnswersKeepTheRowsInLine()
    {
        QFETCH(QString, severity);
        MainWindow& w = *m_window;
        // sTx's third row is given a value first. Any prompt that selecting sX's third row opens
        // is cancelled, and reset then empties the record, so the count at the end covers only the
        // click below.
        w.sTx->item(2)->setText("1.7");
        m_prompts.cancel();
        w.sX->setCurrentRow(2);
        m_prompts.reset();

        // A click on the selected third row of sX opens its prompt again during the press.
        m_prompts.answer(severity);
        const QPoint third = w.sX->visualItemRect(w.sX->item(2)).center();
        QTest::mousePress(w.sX->viewport(), Qt::LeftButton, {}, third);
        // The answer is stored exactly as typed, line break included.
        QCOMPARE(w.sX->item(2)->text(), severity);
        // The rows stay one line high, level with the numbers beside them, so the release
        // lands on the row pressed and opens no other assessment's prompt.
        for (int row = 0; row < 3; ++row) {
            const QRect numberRow = w.sNuch->visualItemRect(w.sNuch->item(row));
            const QRect severityRow = w.sX->visualItemRect(w.sX->item(row));
            QCOMPARE(severityRow.top(), numberRow.top());
            QCOMPARE(severityRow.height(), numberRow.height());
        }
        QTest::mouseRelease(w.sX->viewport(), Qt::LeftButton, {}, third);
        // Exactly one box, the one opened by the press; a release that landed on another row would
        // open a second one.
        QCOMPARE(m_prompts.boxes.size(), 1);
    }

    // The seven options form one exclusive group: checking Spel7 unchecks Spel3, and checking
    // Spel1 then unchecks Spel7.
    void theRipenessOptionsAreOneGroup()
    {
        // Checked by the program, so that no option's click handler runs.
        MainWindow& w = *m_window;
        w.Spel7->setChecked(true);
        QVERIFY(!w.Spel3->isChecked());
        w.Spel1->setChecked(true);
        QVERIFY(!w.Spel7->isChecked());
        QVERIFY(w.Spel1->isChecked());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
