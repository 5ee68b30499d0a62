// The About box on its own: the load step, closing, the focus, and the System Info button.

#include "aboutbox.h"
#include "fakeplatform.h"
#include "scriptedprompts.h"
#include "sysinfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace brovin;

namespace {

// The one path used by the systemInfo cases: the fake registry value holds it, and the fake can
// start only this path, so a working route must start exactly this.
const std::string kToolPath = "C:\\WINDOWS\\system32\\msinfo32.exe";

} // namespace

// Each case builds its own AboutBox over fresh ScriptedPrompts and FakePlatform, so no prompts,
// registry values or start attempts carry over from one case to the next.
class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadStepOnEveryShowingAfterAClose();
    void closes_data();
    void closes();
    void focusOnOkWhenShown();
    void systemInfo_data();
    void systemInfo();
    void enterOnSystemInfoPressesIt();
    void disclaimerText();

private:
    // Key clicks below are sent to QApplication::focusWidget(), which stays null until the window
    // is active, so keyboard cases first wait for the box to become the active window.
    static void showActive(AboutBox& box)
    {
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
};

// The texts are checked on both showings, with a close in between, so the box must run its load
// step on every show and not only once when it is built.
void TestAboutBox::loadStepOnEveryShowingAfterAClose()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    AboutBox box(prompts, platform);
    auto* title = box.findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* version = box.findChild<QLabel*>(QStringLiteral("lblVersion"));
    QVERIFY(title && version);

    for (int showing = 1; showing <= 2; ++showing) {
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("About Brovin"));
        QCOMPARE(title->text(), QStringLiteral("Brovin"));
        QCOMPARE(version->text(), QStringLiteral("Version 4.0.34"));
        // Spoil the texts: only a fresh load step can bring them back on the next showing.
        box.setWindowTitle(QStringLiteral("spoilt"));
        title->clear();
        version->setText(QStringLiteral("Version "));
        // click() emits the button's signal directly, so closing here does not need the window to
        // be active.
        box.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(!box.isVisible());
    }
}

void TestAboutBox::closes_data()
{
    // In the rows, 0 stands for a mouse click on cmdOK; any other value is a Qt::Key sent to
    // whatever has focus.
    QTest::addColumn<int>("key"); // 0: a click on cmdOK
    QTest::newRow("click on OK") << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter on OK") << int(Qt::Key_Return);
}

void TestAboutBox::closes()
{
    QFETCH(int, key);
    ScriptedPrompts prompts;
    FakePlatform platform;
    AboutBox box(prompts, platform);
    showActive(box);

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // After showActive the focus is on cmdOK, as focusOnOkWhenShown checks, so Return and Escape
    // both reach the box through that button.
    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QVERIFY(!box.isVisible());
    // Closing must never raise a prompt of its own.
    QVERIFY(prompts.boxes.isEmpty());
}

// The focus is moved to cmdSysInfo before closing, and the second show must put it back on cmdOK:
// the focus is set anew on each showing, not remembered from the last one.
void TestAboutBox::focusOnOkWhenShown()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    AboutBox box(prompts, platform);
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* sysInfo = box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));

    showActive(box);
    QCOMPARE(QApplication::focusWidget(), ok);
    sysInfo->setFocus();
    QTest::keyClick(sysInfo, Qt::Key_Escape);
    QVERIFY(!box.isVisible());

    showActive(box);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void TestAboutBox::systemInfo_data()
{
    // installed stores the registry value pointing at kToolPath and makes that path startable;
    // byAltS presses the button with its access key instead of the mouse.
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("byAltS");
    QTest::newRow("tool installed, button clicked") << true << false;
    QTest::newRow("tool installed, Alt+S") << true << true;
    QTest::newRow("no tool, button clicked") << false << false;
    QTest::newRow("no tool, Alt+S") << false << true;
}

void TestAboutBox::systemInfo()
{
    QFETCH(bool, installed);
    QFETCH(bool, byAltS);
    ScriptedPrompts prompts;
    FakePlatform platform;
    // The text is stored with its terminating NUL, as a registry text comes; getKeyValue cuts that
    // NUL before the path is started.
    if (installed)
        platform.value(sysinfo::kToolKey, sysinfo::kToolValue, sysinfo::kTypeText, kToolPath + '\0')
            .startable(kToolPath);
    AboutBox box(prompts, platform);
    showActive(box);

    if (byAltS)
        QTest::keyClick(&box, Qt::Key_S, Qt::AltModifier);
    else
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);

    // An access key presses its button with a short animated click: wait for the search.
    QTRY_VERIFY(!platform.keysRead.empty());
    // With the tool: exactly one start, at kToolPath, and no prompt. Without it: exactly one
    // message, with the unavailable text.
    if (installed) {
        QCOMPARE(platform.started, std::vector<std::string>{kToolPath});
        QVERIFY(prompts.boxes.isEmpty());
    } else {
        QCOMPARE(prompts.boxes, QList<Box>{ScriptedPrompts::message(QStringLiteral(
                                    "System Information недоступна в настоящее время"))});
    }
    // In both outcomes the About box stays open.
    QVERIFY(box.isVisible());
}

// Return on a focused cmdSysInfo must press that button and not the box's OK: the box stays open,
// and this fake has no tool, so the single prompt is the unavailable message.
void TestAboutBox::enterOnSystemInfoPressesIt()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    AboutBox box(prompts, platform);
    showActive(box);
    auto* sysInfo = box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    sysInfo->setFocus();

    QTest::keyClick(sysInfo, Qt::Key_Return);

    QVERIFY(box.isVisible());
    QCOMPARE(prompts.boxes.size(), 1);
}

void TestAboutBox::disclaimerText()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    AboutBox box(prompts, platform);
    // The label is read without ever showing the box, so this text must already be set when the
    // box is built; the comparison is exact, doubled blank included.
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
             QStringLiteral("Программа поставляется бесплатно для всех картофелеводов и "
                            "специалистов защиты растений. Позволяет по динамике пораженности "
                            "ботвы картофеля  фитофторозом или альтернариозом расчитать "
                            "величину потерь урожая."));
}

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
