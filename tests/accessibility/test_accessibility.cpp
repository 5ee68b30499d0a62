// What a screen reader finds in both windows, through Qt's accessibility interfaces: each
// control's name, role, state and actions, the labels that act as buttons, the outputs, and
// the About box's texts in reading order.

#include "aboutbox.h"
#include "aboutboxopener.h"
#include "accessiblenames.h"
#include "clickablelabel.h"
#include "mainwindow.h"
#include "mainwindowcontrols.h"
#include "programfont.h"
#include "rows.h"
#include "scriptedprompts.h"
#include "windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace brovin;

namespace {

// Gives the accessibility interface Qt would hand a screen reader for this object. The result can
// be null, so the tests check it before they use it.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// An interface without an action interface has no actions. It yields an empty list, so a row that
// expects none compares equal without a separate null check.
QStringList actionNames(QAccessibleInterface* iface)
{
    QAccessibleActionInterface* actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// QVERIFY inside a void helper returns only from this helper. A failure is still recorded against
// the running test, but the caller carries on past the call.
void press(QObject* object)
{
    QAccessibleInterface* iface = accessible(object);
    QVERIFY(iface && iface->actionInterface());
    // Runs the same press action a screen reader would ask for, instead of clicking the widget
    // with the mouse.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Whether assistive technology finds that caption labels control.
bool labels(QAccessibleInterface* caption, QAccessibleInterface* control)
{
    // The caption's Labelled relations list the interfaces it labels. The match is by pointer, so
    // it relies on Qt giving the same interface object for the same widget each time it is
    // queried.
    const auto relations = caption->relations(QAccessible::Labelled);
    return std::any_of(relations.begin(), relations.end(),
                       [control](const auto& relation) { return relation.first == control; });
}

} // namespace

class TestAccessibility : public WindowTest
{
    Q_OBJECT

public:
    TestAccessibility() : WindowTest(2023, Showing::Exposed) {}

private Q_SLOTS:
    // One row per control: its object name, then what a screen reader should report for it. An
    // empty caption means no label is expected to name the control, and the relation check is
    // skipped for that row.
    void controlsTellWhatTheyAre_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("caption"); // the label that names it, if any
        QTest::addColumn<bool>("focusable");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("actions");

        // These action lists and the two names are shared across rows. Each entry list and the
        // label beside it report the same name: sTx and Alluch both use dates, sX and AllsX both
        // use severities.
        const QStringList none;
        const QStringList press{QAccessibleActionInterface::pressAction()};
        const QStringList focus{QAccessibleActionInterface::setFocusAction()};
        const QString dates = QStringLiteral("Введите даты проведения учетов (день.месяц)");
        const QString severities = QStringLiteral("Введите пораженность участка, в %");

        QTest::newRow("sNuch, the assessment numbers") << "sNuch"
                                                       << "Номер учета"
                                                       << "Нажми нужный учет" << QAccessible::List
                                                       << "NNabl" << true << false << false << none;
        QTest::newRow("sTx, the dates")
            << "sTx" << dates << "например 12 июня записываем как 12.6" << QAccessible::List
            << "Alluch" << true << false << false << none;
        QTest::newRow("sX, the severities")
            << "sX" << severities << "Величина учета в % (15.5)" << QAccessible::List << "AllsX"
            << true << false << false << none;
        // The outputs are not focusable and are disabled. sR is not read-only, while the three
        // line edits below are disabled and read-only both.
        QTest::newRow("sR, the rates, an output")
            << "sR"
            << "r"
            << "Скорость развития по Ван дер Планку" << QAccessible::List << "Label10" << false
            << true << false << none;
        QTest::newRow("sNx, the count")
            << "sNx"
            << "Укажите количество учетов пораженности листьев"
            << "Наберите необходимое число, но не менее 2" << QAccessible::EditableText << "Label2"
            << true << false << false << focus;
        QTest::newRow("sQ, the period")
            << "sQ"
            << "Клубнеобразование, дни"
            << "Можете ввести свое значение" << QAccessible::EditableText << "Label3" << true
            << false << false << focus;
        QTest::newRow("sPoter, the loss, an output")
            << "sPoter"
            << "Рассчетные потери урожая картофеля"
            << "Здесь будут результаты расчетов" << QAccessible::EditableText << "Label13" << false
            << true << true << none;
        // An empty string here means the output must report no description at all, not merely any
        // description.
        QTest::newRow("sW, the area, an output")
            << "sW"
            << "Площадь под кривой описывающей развитие болезни"
            << "" << QAccessible::EditableText << "Label4" << false << true << true << none;
        QTest::newRow("rSR, the mean rate, an output")
            << "rSR"
            << "Среднее значение скорости развития по Ван дер Планку"
            << "" << QAccessible::EditableText << "Label5" << false << true << true << none;
        // Labels that act as buttons report the Button role and a press action, but they are not
        // focusable.
        QTest::newRow("Alluch, a label that enters all dates")
            << "Alluch" << dates << "Ввод всех значений дат учетов" << QAccessible::Button << ""
            << false << false << false << press;
        QTest::newRow("AllsX, a label that enters all severities")
            << "AllsX" << severities << "Ввод всех значений пораженностей" << QAccessible::Button
            << "" << false << false << false << press;
        QTest::newRow("Picture2, a picture that opens the About box")
            << "Picture2"
            << "О программе"
            << "О программе, как связаться?" << QAccessible::Button << "" << false << false << false
            << press;
        // Action lists are compared as ordered lists, so a push button must list press before
        // setFocus.
        QTest::newRow("Command1, named by its caption")
            << "Command1"
            << "Считаем"
            << "Предварительно введите данные учетов" << QAccessible::Button << "" << true << false
            << false << (press + focus);
        // A radio button offers toggle instead of press, followed by setFocus.
        QTest::newRow("Spel7, named by its caption")
            << "Spel7"
            << "при преждевременном уничтожении или отмирании ботвы"
            << "период от бутонизации до гибели листьев" << QAccessible::RadioButton << "" << true
            << false << false
            << QStringList{QAccessibleActionInterface::toggleAction(),
                           QAccessibleActionInterface::setFocusAction()};
    }
    // QTEST compares each reported value with the column of the same name. The caption check runs
    // only when the row names a label, and it goes through that label's Labelled relations.
    void controlsTellWhatTheyAre()
    {
        QFETCH(QString, control);
        // findChild searches the whole widget tree under the window by object name, so every name
        // in the data must be unique there.
        auto* widget = m_window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* iface = accessible(widget);
        QVERIFY(iface);

        QTEST(iface->text(QAccessible::Name), "name");
        QTEST(iface->text(QAccessible::Description), "description");
        QTEST(iface->role(), "role");
        QFETCH(QString, caption);
        if (!caption.isEmpty()) {
            auto* label = m_window->findChild<QLabel*>(caption);
            QVERIFY(label);
            QVERIFY(labels(accessible(label), iface));
        }
        // The state fields are bitfields. They are cast to bool so their type matches the bool
        // columns that QTEST fetches.
        const QAccessible::State state = iface->state();
        QTEST(bool(state.focusable), "focusable");
        QTEST(bool(state.disabled), "disabled");
        QTEST(bool(state.readOnly), "readOnly");
        QTEST(actionNames(iface), "actions");
    }

    // Each row queues the prompt answers in the order they are asked for. It then expects the
    // prompt titles in the order they were shown and every row text of sTx and sX afterwards. b is
    // a row left as a single space.
    void actionsRunTheEntryHandlers_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row"); // the list row whose action runs, or -1 for the control's
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("severities");

        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString b = QStringLiteral(" ");
        // The titles have two spaces before the number. They must match the prompts' wording
        // character for character.
        const auto date = [](int n) { return QStringLiteral("Укажите дату  %1 учета?").arg(n); };
        const auto severity = [](int n) {
            return QStringLiteral("Укажите пораженность  %1 учета?").arg(n);
        };

        QTest::newRow("press on Alluch enters every date")
            << "Alluch" << -1 << press << QStringList{"1.7", "8.7", "15.7"}
            << QStringList{date(1), date(2), date(3)} << QStringList{"1.7", "8.7", "15.7"}
            << QStringList{b, b, b};
        QTest::newRow("press on AllsX enters every severity")
            << "AllsX" << -1 << press << QStringList{"1", "5", "20"}
            << QStringList{severity(1), severity(2), severity(3)} << QStringList{b, b, b}
            << QStringList{"1", "5", "20"};
        // Row 1 is the second assessment, so both prompts are numbered 2 and only the middle row
        // of each list changes.
        QTest::newRow("toggle on a row of sTx enters that date, then its blank severity")
            << "sTx" << 1 << toggle << QStringList{"8.7", "5"} << QStringList{date(2), severity(2)}
            << QStringList{b, "8.7", b} << QStringList{b, "5", b};
        // Row 2 is the third assessment, so the prompts ask for date 3 and severity 3 and only the
        // last rows are filled.
        QTest::newRow("toggle on a row of sNuch enters that assessment")
            << "sNuch" << 2 << toggle << QStringList{"15.7", "20"}
            << QStringList{date(3), severity(3)} << QStringList{b, b, "15.7"}
            << QStringList{b, b, "20"};
    }
    // The answers must be queued before the action, because the prompts open later from the event
    // loop and take the answers in order. QTRY_COMPARE keeps the loop turning until the expected
    // titles have all appeared.
    void actionsRunTheEntryHandlers()
    {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(QString, action);
        QFETCH(QStringList, answers);
        for (const QString& answer : answers)
            m_prompts.answer(answer);

        QAccessibleInterface* iface = accessible(m_window->findChild<QWidget*>(control));
        QVERIFY(iface);
        // Row -1 keeps the control's own interface. Any other value runs the action of that list
        // row's child interface.
        if (row >= 0)
            iface = iface->child(row);
        QVERIFY(iface && iface->actionInterface());
        iface->actionInterface()->doAction(action);

        QFETCH(QStringList, titles);
        QTRY_COMPARE(titlesShown(), titles);
        QTEST(rowTexts(m_window->sTx), "dates");
        QTEST(rowTexts(m_window->sX), "severities");
    }

    // The box list is checked straight after press returns, so an empty list proves the prompts
    // were deferred. QTRY_COMPARE then spins the event loop until all three answered prompts have
    // been shown.
    void pressReturnsBeforeThePromptsOpen()
    {
        // A screen reader waits for its call to return; the modal prompts must not hold it.
        m_prompts.answer("1.7").answer("8.7").answer("15.7");
        press(m_window->Alluch);
        QVERIFY(m_prompts.boxes.isEmpty());
        QTRY_COMPARE(m_prompts.boxes.size(), 3);
    }

    // aboutBox() stays null until the press has been handled, so QTRY_VERIFY polls it before the
    // box is used.
    void pressingPicture2OpensTheAboutBox()
    {
        press(m_window->Picture2);
        QTRY_VERIFY(aboutBox());
        AboutBox* box = aboutBox();
        QVERIFY(box->isVisible());
    }

    // Walks the dialog's children in index order and drops those without a name, which gives the
    // sequence a reader announces. The two long texts are taken from the labels themselves, so
    // only their position is checked, not their wording.
    void aboutBoxReadsTitleVersionAndTextsInOrder()
    {
        press(m_window->Picture2);
        QTRY_VERIFY(aboutBox());
        AboutBox* box = aboutBox();
        QAccessibleInterface* iface = accessible(box);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("About Brovin"));

        const auto text = [box](const char* name) {
            return box->findChild<QLabel*>(QLatin1String(name))->text();
        };
        const QStringList expected{QStringLiteral("Brovin"), QStringLiteral("Version 4.0.34"),
                                   text("lblDescription"),   text("lblDisclaimer"),
                                   QStringLiteral("OK"),     QStringLiteral("System Info...")};
        QStringList read;
        for (int i = 0; i < iface->childCount(); ++i) {
            const QString name = iface->child(i)->text(QAccessible::Name);
            if (!name.isEmpty())
                read.append(name);
        }
        QCOMPARE(read, expected);
    }

    // Qt derives a button's Accelerator text from the & mnemonic in its caption, so Alt+S requires
    // the caption to mark S.
    void systemInfoAnnouncesItsAccessKey()
    {
        press(m_window->Picture2);
        QTRY_VERIFY(aboutBox());
        AboutBox* box = aboutBox();
        QAccessibleInterface* button = accessible(box->findChild<QPushButton*>("cmdSysInfo"));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Accelerator), QStringLiteral("Alt+S"));
        QVERIFY(actionNames(button).contains(QAccessibleActionInterface::pressAction()));
    }

    // Fills the first three rows of both lists directly, without prompts, then presses Command1.
    // rSR gaining text is taken as the sign that the calculation has run.
    void resultsStayReadableAfterACalculation()
    {
        MainWindow& w = *m_window;
        const QStringList dates{"1.7", "8.7", "15.7"};
        const QStringList severities{"1", "5", "20"};
        for (int row = 0; row < 3; ++row) {
            w.sTx->item(row)->setText(dates[row]);
            w.sX->item(row)->setText(severities[row]);
        }
        // A button's press action clicks it a moment later, as Space does.
        press(w.Command1);
        QTRY_VERIFY(!w.rSR->text().isEmpty());

        // Each output must expose the same text both as its Value and through the text interface,
        // read from 0 to characterCount.
        for (QLineEdit* output : {w.sPoter, w.sW, w.rSR}) {
            QVERIFY2(!output->text().isEmpty(), qPrintable(output->objectName()));
            QAccessibleInterface* iface = accessible(output);
            QCOMPARE(iface->text(QAccessible::Value), output->text());
            QAccessibleTextInterface* text = iface->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), output->text());
        }
        // The names of sR's rows must equal the list's item texts. The first of them must also
        // differ from a lone space, the text a row holds when it was never filled.
        QAccessibleInterface* rates = accessible(w.sR);
        QStringList read;
        for (int i = 0; i < rates->childCount(); ++i)
            read.append(rates->child(i)->text(QAccessible::Name));
        QCOMPARE(read, rowTexts(w.sR));
        QVERIFY(read.first() != QLatin1String(" "));
    }

    // The toggle runs only if the row offers actions at all. Either way, no row of sR may end up
    // selected.
    void theRatesTakeNoSelectionFromAssistiveTechnology()
    {
        // A disabled list takes no selection from the mouse; its rows' toggle action must not
        // select one either.
        QAccessibleInterface* row = accessible(m_window->sR)->child(0);
        QVERIFY(row);
        if (QAccessibleActionInterface* actions = row->actionInterface())
            actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(m_window->sR->selectedItems().isEmpty());
    }

    // Lays out a bare widget the same way as the main window and grabs it, then names the controls
    // and grabs it again. The two images must match pixel for pixel, so naming may change only
    // accessible properties, never text, size or layout.
    void namingChangesNothingOnScreen()
    {
        QWidget window;
        window.setFont(programFont());
        const MainWindowControls controls = layOutMainWindow(window);
        window.resize(449, 546);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = window.grab().toImage();
        nameControlsForScreenReaders(controls);
        QCOMPARE(window.grab().toImage(), before);
    }

private:
    // The title of every prompt box recorded so far, in the order the boxes were shown.
    [[nodiscard]] QStringList titlesShown() const
    {
        QStringList titles;
        for (const Box& box : m_prompts.boxes)
            titles.append(box.title);
        return titles;
    }

    // Null until an AboutBoxOpener child exists and has made its box.
    [[nodiscard]] AboutBox* aboutBox() const
    {
        auto* opener = m_window->findChild<AboutBoxOpener*>();
        return opener ? opener->aboutBox() : nullptr;
    }
};

// QTEST_MAIN creates a full application object here, which the widget tests need.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
