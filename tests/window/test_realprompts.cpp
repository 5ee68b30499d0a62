// The real Qt input box and message box, driven as a user would: a polling timer finds the
// open modal box and posts each step, so that a box never opened fails instead of hanging.

#include "fakeplatform.h"
#include "mainwindow.h"
#include "modalboxes.h"
#include "qtprompts.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace brovin;

// In each test a ModalBoxWatcher callback gets the open modal box and must close it; otherwise the
// call that opened the box would not return.
class TestRealPrompts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two assessments with the same sTx value "1.7" make the calculation from Command1 report an
    // input error through the prompts. The box's caption, text, icon and button count are copied
    // out before OK is clicked.
    void calculationMessageShowsInAMessageBox()
    {
        QtPrompts prompts;
        FakePlatform platform;
        MainWindow window(prompts, platform);
        prompts.setDialogParent(&window);
        // The year source is fixed, so the outcome does not depend on the system clock.
        window.setYearSource([] { return 2023; });
        window.show();
        window.sNx->setText("2");
        window.sTx->clear();
        window.sTx->addItems({"1.7", "1.7"});
        window.sX->clear();
        window.sX->addItems({"1", "5"});

        QString caption, text;
        int buttons = -1;
        QMessageBox::Icon icon = QMessageBox::Warning;
        // A failed QVERIFY inside the lambda returns only from the lambda, so the values are
        // captured by reference and compared after the click.
        ModalBoxWatcher driver([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(window.Command1, Qt::LeftButton);

        QVERIFY(driver.handled());
        QCOMPARE(caption, QString("Brovin"));
        QCOMPARE(text, QString("Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты "
                               "должны различаться!"));
        // NoIcon with a single button means a plain box that has only OK.
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, 1);
    }

    // A box opens over the window the user works in, else over the program's main window.
    void boxesOpenOverTheActiveWindow()
    {
        // main is the fallback parent given to QtPrompts. Neither widget is shown yet, so no
        // window is active at the first tell.
        QWidget main;
        QWidget other;
        QtPrompts prompts(&main);
        QWidget* parent = nullptr;
        // With Boxes::Every one watcher handles both boxes, as the count of 2 at the end shows.
        ModalBoxWatcher watcher(
            [&](QWidget* modal) {
                parent = modal->parentWidget();
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
            },
            ModalBoxWatcher::Boxes::Every);

        prompts.tell(QStringLiteral("no window active"));
        QCOMPARE(parent, &main);

        other.show();
        other.activateWindow();
        // Activation happens asynchronously, so without this wait the second tell could still open
        // its box over main.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        prompts.tell(QStringLiteral("the other window active"));
        QCOMPARE(parent, &other);
        QCOMPARE(watcher.handled(), 2);
    }

    void messageBoxBreaksLinesAtCarriageReturns()
    {
        QtPrompts prompts;
        QString text;
        ModalBoxWatcher driver([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // tell turns the carriage return into the line feed that QMessageBox breaks lines at.
        prompts.tell("first line\rsecond line");
        QVERIFY(driver.handled());
        QCOMPARE(text, QString("first line\nsecond line"));
    }

    // Each row gives the text typed (a null string means type nothing), how the box is closed, and
    // the string that ask must return.
    void inputBoxAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK gives the text unchanged") << " 12.7 "
                                                     << "ok"
                                                     << " 12.7 ";
        // With nothing typed, OK returns the default "1.7" that the field shows.
        QTest::newRow("OK on the default text") << QString() << "ok"
                                                << "1.7";
        // Cancel and closing both return an empty string, whatever was typed.
        QTest::newRow("Cancel gives the empty text") << "12.7"
                                                     << "cancel"
                                                     << "";
        QTest::newRow("closing gives the empty text") << "12.7"
                                                      << "close"
                                                      << "";
    }
    void inputBoxAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, answer);

        QtPrompts prompts;
        QString title, prompt, shownDefault;
        ModalBoxWatcher driver([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            prompt = box->labelText();
            auto* field = box->findChild<QLineEdit*>();
            QVERIFY(field);
            shownDefault = field->text();
            // isNull, not isEmpty, singles out the row that types nothing. selectAll makes the
            // typed text replace the default instead of adding to it.
            if (!typed.isNull()) {
                field->selectAll();
                QTest::keyClicks(field, typed);
            }
            auto* buttons = box->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            if (how == "ok")
                buttons->button(QDialogButtonBox::Ok)->click();
            else if (how == "cancel")
                buttons->button(QDialogButtonBox::Cancel)->click();
            else
                box->close();
        });
        // The carriage return in the prompt becomes a line feed, while the title and the default
        // reach the dialog unchanged.
        const QString result = prompts.ask("Введите дату\rучета", "Учет № 1", "1.7");

        QVERIFY(driver.handled());
        QCOMPARE(title, QString("Учет № 1"));
        QCOMPARE(prompt, QString("Введите дату\nучета"));
        QCOMPARE(shownDefault, QString("1.7"));
        QCOMPARE(result, answer);
    }
};

QTEST_MAIN(TestRealPrompts)
#include "test_realprompts.moc"
