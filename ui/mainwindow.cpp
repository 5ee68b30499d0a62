#include "mainwindow.h"

#include "aboutboxopener.h"
#include "accessiblenames.h"
#include "calculatebutton.h"
#include "clickablelabel.h"
#include "conversions.h"
#include "periodcontrol.h"
#include "programfont.h"
#include "prompts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace {

// The client area: 6732 x 8184 twips at 15 twips per pixel.
constexpr QSize kClientSize(449, 546);

// The widest count a list holds.
constexpr std::int64_t kLongestList = 32767;

// The window's font is set before its controls exist, so that they inherit it.
QWidget* withProgramFont(QWidget* window)
{
    window->setFont(programFont());
    return window;
}

} // namespace

MainWindow::MainWindow(Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      MainWindowControls(layOutMainWindow(*withProgramFont(this))),
      m_prompts(prompts),
      m_yearSource(&brovin::systemYear),
      m_aboutBoxOpener(new AboutBoxOpener(this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Расчет потерь урожая картофеля"));
    resize(kClientSize);
    nameControlsForScreenReaders(*this);

    connect(Command1, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(Picture2, &ClickableLabel::clicked, this, &MainWindow::openAboutBox);

    // Assessment entry and the period check are wired here: the digit filter on sNx and sQ,
    // then AssessmentEntry and PeriodControl, each given [this] { return currentYear(); }.
    new PeriodControl(PeriodControls{sQ, {Spel1, Spel2, Spel3, Spel4, Spel5, Spel6, Spel7}},
                      m_prompts, [this] { return currentYear(); }, this);

    // The start-up sequence: the list rebuild for the count "3".
    rebuildLists();
}

void MainWindow::setYearSource(std::function<int()> yearSource)
{
    m_yearSource = std::move(yearSource);
}

int MainWindow::currentYear() const
{
    return m_yearSource();
}

void MainWindow::calculate()
{
    showCalculation(CalculationControls{sNx, sQ, sTx, sX, sR, sPoter, sW, rSR}, m_prompts,
                    currentYear());
}

void MainWindow::openAboutBox()
{
    m_aboutBoxOpener->open();
}

// The list rebuild for sNx's count. Stands in until AssessmentEntry::rebuildLists() takes
// over, which also runs it on every change of sNx.
void MainWindow::rebuildLists()
{
    for (QListWidget* list : {sNuch, sTx, sX, sR})
        list->clear();
    const auto count =
        std::clamp<std::int64_t>(brovin::wholeNumber(sNx->text().toStdString()), 0, kLongestList);
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(count));
    for (std::int64_t k = 1; k <= count; ++k)
        numbers.append(QString::number(k));
    const QStringList blanks(static_cast<qsizetype>(count), QStringLiteral(" "));
    sNuch->addItems(numbers);
    for (QListWidget* list : {sTx, sX, sR})
        list->addItems(blanks);
}
