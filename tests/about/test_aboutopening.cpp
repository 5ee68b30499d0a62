// Opening the About box from the main window's picture: one box for the program's life,
// centred horizontally, its top a fixed distance below the screen's top when it opens and
// where the user left it while it is open, modeless, and outliving a closed main window.

#include "aboutbox.h"
#include "aboutboxopener.h"
#include "aboutplacement.h"
#include "clickablelabel.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace brovin;

namespace {

// The main window with the parts the opening uses: the picture and the opener.
struct Main
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    MainWindow window{prompts, platform};
    ClickableLabel* picture = window.findChild<ClickableLabel*>(QStringLiteral("Picture2"));
    AboutBoxOpener* opener = window.findChild<AboutBoxOpener*>();
};

// The client area's top when the box opens: 1932 twips below the screen's top.
constexpr int kOpeningTop = 129;

QList<AboutBox*> aboutBoxes()
{
    QList<AboutBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<AboutBox*>(w))
            boxes << box;
    return boxes;
}

} // namespace

class TestAboutOpening : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centredLeft_data();
    void centredLeft();
    void oneBoxCentredOnEveryClick();
    void reopenedAfterCloseLoadsAgain();
    void reopenedAfterClosePlacedAgain();
    void programRunsUntilTheAboutBoxIsClosedToo();
};

void TestAboutOpening::centredLeft_data()
{
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("boxWidth");
    QTest::addColumn<float>("expectedTwips");
    QTest::addColumn<int>("expectedPixels");

    QTest::newRow("19200 and 5850 twips") << 19200.0F << 5850.0F << 6675.0F << 445;
    QTest::newRow("an odd difference keeps its half") << 19201.0F << 5850.0F << 6675.5F << 445;
    QTest::newRow("as wide as the screen") << 5850.0F << 5850.0F << 0.0F << 0;
    QTest::newRow("wider than the screen") << 4000.0F << 5850.0F << -925.0F << -62;
}

void TestAboutOpening::centredLeft()
{
    QFETCH(float, screenWidth);
    QFETCH(float, boxWidth);
    QFETCH(float, expectedTwips);
    QFETCH(int, expectedPixels);

    const float left = centredLeftTwips(screenWidth, boxWidth);
    QCOMPARE(left, expectedTwips);
    QCOMPARE(twips::toPixels(left), expectedPixels);
}

void TestAboutOpening::oneBoxCentredOnEveryClick()
{
    Main main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));

    QTest::mouseClick(main.picture, Qt::LeftButton);
    AboutBox* box = main.opener->aboutBox();
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(!box->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!box->parentWidget());
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().toImage(),
             main.picture->pixmap().toImage());

    const QRect screen = main.window.screen()->geometry();
    const auto checkPlace = [&](int top) {
        const QRect frame = box->frameGeometry();
        QVERIFY2(qAbs(frame.left() - (screen.left() + (screen.width() - frame.width()) / 2)) <= 1,
                 qPrintable(QStringLiteral("left edge %1").arg(frame.left())));
        QCOMPARE(box->geometry().top(), top);
    };
    checkPlace(screen.top() + kOpeningTop);

    // Moved away and clicked again: the same box, back in the horizontal centre, at the
    // height the user moved it to.
    box->move(3, screen.top() + 300);
    const int movedTop = box->geometry().top();
    QTest::mouseClick(main.picture, Qt::LeftButton);
    QCOMPARE(main.opener->aboutBox(), box);
    QCOMPARE(aboutBoxes().size(), 1);
    QVERIFY(box->isVisible());
    checkPlace(movedTop);
}

void TestAboutOpening::reopenedAfterCloseLoadsAgain()
{
    Main main;
    main.window.show();
    QTest::mouseClick(main.picture, Qt::LeftButton);
    AboutBox* box = main.opener->aboutBox();
    auto* title = box->findChild<QLabel*>(QStringLiteral("lblTitle"));
    title->clear();
    box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QVERIFY(!box->isVisible());

    QTest::mouseClick(main.picture, Qt::LeftButton);

    QCOMPARE(main.opener->aboutBox(), box);
    QVERIFY(box->isVisible());
    QCOMPARE(title->text(), QStringLiteral("Brovin"));
    QCOMPARE(box->windowTitle(), QStringLiteral("About Brovin"));
}

void TestAboutOpening::reopenedAfterClosePlacedAgain()
{
    Main main;
    main.window.show();
    QTest::mouseClick(main.picture, Qt::LeftButton);
    AboutBox* box = main.opener->aboutBox();
    const QRect opened = box->geometry();
    box->move(3, opened.top() + 200);
    box->close();

    QTest::mouseClick(main.picture, Qt::LeftButton);

    QVERIFY(box->isVisible());
    QCOMPARE(box->geometry(), opened);
}

void TestAboutOpening::programRunsUntilTheAboutBoxIsClosedToo()
{
    QVERIFY(QApplication::quitOnLastWindowClosed());
    Main main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QTest::mouseClick(main.picture, Qt::LeftButton);
    AboutBox* box = main.opener->aboutBox();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    // In the running program: close the main window, see that the program goes on, then close
    // the About box, which ends it. A watchdog ends a program that never stops.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool runningAfterMainWindowClosed = false;
    QTimer::singleShot(0, &main.window, &QWidget::close);
    QTimer::singleShot(300, box, [&] {
        runningAfterMainWindowClosed = lastClosed.isEmpty();
        box->close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);

    const int exitCode = QApplication::exec();

    QVERIFY(runningAfterMainWindowClosed);
    QCOMPARE(exitCode, 0);
    QCOMPARE(lastClosed.size(), 1);
}

QTEST_MAIN(TestAboutOpening)
#include "test_aboutopening.moc"
