/*
 * init resets the fakes before building the window on them and, unless the window is hidden, waits
 * until it is exposed or active. cleanup destroys the window first, so anything the prompts record
 * during its destruction still counts in problems().
 */
#include "windowtest.h"

#include <QTest>

namespace brovin {

WindowTest::WindowTest(std::optional<int> year, Showing showing) : m_year(year), m_showing(showing)
{
}

void WindowTest::init()
{
    m_prompts.reset();
    m_fileDialogs.reset();
    m_platform.reset();
    m_window = std::make_unique<MainWindow>(m_prompts, m_platform, m_fileDialogs);
    if (m_year)
        m_window->setYearSource([year = *m_year] { return year; });
    if (m_showing == Showing::Hidden)
        return;
    m_window->show();
    if (m_showing == Showing::Exposed) {
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        return;
    }
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void WindowTest::cleanup()
{
    m_window.reset();
    QVERIFY2(m_prompts.problems().isEmpty(), qPrintable(m_prompts.problems()));
}

} // namespace brovin
