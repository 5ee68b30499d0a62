// Assessment entry in the real main window: the count typed into sNx, and a whole series
// entered from the labels and calculated.

#include "boxes.h"
#include "clickablelabel.h"
#include "mainwindow.h"
#include "rows.h"
#include "scriptedprompts.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace brovin;

// The main window and the scripted prompts come from WindowTest as m_window and m_prompts.
class TestEntryWindow : public WindowTest
{
    Q_OBJECT

public:
    TestEntryWindow() : WindowTest(2023, Showing::Active) {}

private Q_SLOTS:
    void typedCountRebuildsTheLists()
    {
        MainWindow& w = *m_window;
        w.sNx->setFocus();
        // Selecting everything first makes the typed text replace what sNx held.
        w.sNx->selectAll();

        // The 5 is accepted and the a is refused with one beep.
        QTest::keyClicks(w.sNx, QStringLiteral("5a"));
        // The point is refused in sQ, so sQ must still read "52".
        QTest::keyClick(w.sQ, Qt::Key_Period);

        QCOMPARE(w.sNx->text(), QStringLiteral("5"));
        QCOMPARE(w.sQ->text(), QStringLiteral("52"));
        QCOMPARE(m_prompts.beeps, 2); // the letter in sNx, the point in sQ
        // A count of 5 rebuilds the lists: sNuch is numbered 1 to 5, the other lists get five
        // blank " " rows, and no prompt box opens.
        QCOMPARE(rowTexts(w.sNuch), (QStringList{"1", "2", "3", "4", "5"}));
        const QStringList blanks(5, QStringLiteral(" "));
        QCOMPARE(rowTexts(w.sTx), blanks);
        QCOMPARE(rowTexts(w.sX), blanks);
        QCOMPARE(rowTexts(w.sR), blanks);
        QVERIFY(m_prompts.boxes.isEmpty());
    }

    void seriesEnteredFromTheLabelsIsCalculated()
    {
        MainWindow& w = *m_window;
        w.sNx->setText(QStringLiteral("4"));
        // Answers are queued in order: four dates, then four severities.
        for (const char* date : {"1.7", "8.7", "15.7", "22.7"})
            m_prompts.answer(QString::fromLatin1(date));
        for (const char* severity : {"1", "5", "20", "60"})
            m_prompts.answer(QString::fromLatin1(severity));

        QTest::mouseClick(w.Alluch, Qt::LeftButton);
        QTest::mouseClick(w.AllsX, Qt::LeftButton);
        QTest::mouseClick(w.Command1, Qt::LeftButton);

        // Eight boxes: four date prompts plus four severity prompts.
        QCOMPARE(m_prompts.boxes.size(), 8); // the prompts only, no message
        QCOMPARE(m_prompts.boxes.first(),
                 ScriptedPrompts::input(boxes::kDatePrompt,
                                        QStringLiteral("Укажите дату  1 учета?"),
                                        QStringLiteral(" ")));
        QCOMPARE(rowTexts(w.sTx), (QStringList{"1.7", "8.7", "15.7", "22.7"}));
        QCOMPARE(rowTexts(w.sX), (QStringList{"1", "5", "20", "60"}));
        // The first three sR rows get results, while the fourth stays blank.
        for (int k = 0; k < 3; ++k)
            QVERIFY2(w.sR->item(k)->text() != QLatin1String(" "), qPrintable(QString::number(k)));
        QCOMPARE(w.sR->item(3)->text(), QStringLiteral(" "));
        QVERIFY(!w.sPoter->text().isEmpty());
    }
};

QTEST_MAIN(TestEntryWindow)
#include "test_entrywindow.moc"
