// The About box and the program's font as Windows itself sees them, read back through the
// Windows API: runs on the Windows platform plugin, with real native windows.

#include "aboutbox.h"
#include "aboutboxopener.h"
#include "fakeplatform.h"
#include "mainwindow.h"
#include "programfont.h"
#include "scriptedprompts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

using namespace brovin;

namespace {

HWND handleOf(QWidget* window)
{
    return reinterpret_cast<HWND>(window->winId());
}

} // namespace

class TestWindowsDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aboutBoxHasNoTaskbarButton();
    void programFontIsTheSystems();
};

void TestWindowsDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
}

void TestWindowsDesktop::aboutBoxHasNoTaskbarButton()
{
    ScriptedPrompts prompts;
    FakePlatform platform;
    MainWindow window(prompts, platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* opener = window.findChild<AboutBoxOpener*>();
    QVERIFY(opener);

    // Qt gives a window its owner anew at every showing: check the first and a later one.
    for (int showing = 1; showing <= 2; ++showing) {
        opener->open();
        AboutBox* box = opener->aboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const HWND about = handleOf(box);
        QVERIFY(IsWindowVisible(about));

        // Owned, so without a taskbar button; by a hidden window, so not by the main window.
        const HWND owner = GetWindow(about, GW_OWNER);
        QVERIFY2(owner, qPrintable(QStringLiteral("showing %1 has no owner").arg(showing)));
        QVERIFY(owner != handleOf(&window));
        QVERIFY(!IsWindowVisible(owner));
        const auto extended = GetWindowLongPtrW(about, GWL_EXSTYLE);
        QVERIFY(!(extended & WS_EX_APPWINDOW));  // would force a button all the same
        QVERIFY(!(extended & WS_EX_TOOLWINDOW)); // would give it a tool window's small frame
        // The fixed dialog frame: caption and close button, no resizing, no minimize/maximize.
        const auto style = GetWindowLongPtrW(about, GWL_STYLE);
        QCOMPARE(style & WS_CAPTION, LONG_PTR(WS_CAPTION));
        QVERIFY(style & WS_SYSMENU);
        QVERIFY(!(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)));

        // The main window keeps its own button and stays usable beside the box.
        QCOMPARE(GetWindow(handleOf(&window), GW_OWNER), HWND(nullptr));
        QVERIFY(IsWindowEnabled(handleOf(&window)));

        box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QTRY_VERIFY(!IsWindowVisible(about));
    }
}

void TestWindowsDesktop::programFontIsTheSystems()
{
    const QFont font = programFont();
    QCOMPARE(font.pointSizeF(), 8.0);
    qInfo("The program's font here: %s", qPrintable(font.family()));
    // Windows draws with the face asked for, not with a stand-in it picked.
    if (font.family() != QStringLiteral("MS Shell Dlg 2")) {
        QVERIFY(QFontDatabase::families().contains(font.family()));
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
}

QTEST_MAIN(TestWindowsDesktop)
#include "test_windowsdesktop.moc"
