/*
 * Builds the main window: it sets the program font, has layOutMainWindow create the controls that
 * the MainWindowControls base holds, then attaches entry, period and calculation behaviour.
 * AssessmentEntry and PeriodControl are children of the window, so the window deletes them. They
 * and calculate read the year through currentYear, so setYearSource changes it for all of them.
 * The constructor ends with rebuildLists, so the lists are built before the window is first shown.
 */
#include "mainwindow.h"

#include "aboutboxopener.h"
#include "accessiblenames.h"
#include "assessmententry.h"
#include "calculatebutton.h"
#include "clickablelabel.h"
#include "conversions.h"
#include "digitfilter.h"
#include "periodcontrol.h"
#include "programfont.h"
#include "prompts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The client area: 6732 x 8184 twips at 15 twips per pixel.
constexpr QSize kClientSize(449, 546);

// The window's font is set before its controls exist, so that they inherit it.
QWidget* withProgramFont(QWidget* window)
{
    window->setFont(programFont());
    return window;
}

} // namespace

// The QWidget base is constructed first, so withProgramFont can set the font on this before
// layOutMainWindow creates the controls.
MainWindow::MainWindow(Prompts& prompts, QWidget* parent)
    : QWidget(parent), MainWindowControls(layOutMainWindow(*withProgramFont(this))),
      m_prompts(prompts), m_yearSource(&brovin::systemYear),
      m_aboutBoxOpener(new AboutBoxOpener(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Расчет потерь урожая картофеля"));
    resize(kClientSize);
    nameControlsForScreenReaders(*this);

    connect(Command1, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(Picture2, &ClickableLabel::clicked, this, &MainWindow::openAboutBox);

    installDigitFilter(sNx, m_prompts);
    installDigitFilter(sQ, m_prompts);
    auto* entry = new AssessmentEntry(
        EntryControls{sNx, sNuch, sTx, sX, sR, Alluch, AllsX}, m_prompts,
        [this] { return currentYear(); }, this);
    new PeriodControl(
        PeriodControls{sQ, {Spel1, Spel2, Spel3, Spel4, Spel5, Spel6, Spel7}}, m_prompts,
        [this] { return currentYear(); }, this);

    // The start-up sequence: the list rebuild for the count "3".
    entry->rebuildLists();
}

void MainWindow::setYearSource(std::function<int()> yearSource)
{
    m_yearSource = std::move(yearSource);
}

// m_yearSource is called without a check, so setYearSource must be given a callable.
int MainWindow::currentYear() const
{
    return m_yearSource();
}

void MainWindow::calculate()
{
    showCalculation(CalculationControls{sNx, sQ, sTx, sX, sR, sPoter, sW, rSR}, m_prompts,
                    currentYear());
}

// The opener is created once with the window, so repeated clicks on Picture2 reuse the same About
// box.
void MainWindow::openAboutBox()
{
    m_aboutBoxOpener->open();
}
