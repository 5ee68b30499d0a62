/*
 * Builds the main window and wires its controls to the helpers that act on them. The private
 * constructor sets the program font, lays out the controls through the MainWindowControls base,
 * then makes the About box opener and the series exchange from those control pointers. Its body
 * connects the button and the picture and attaches digit filters, the entry and period handlers,
 * list menus and file drops. Helpers that need a year get a lambda calling currentYear, so a later
 * setYearSource reaches all of them.
 */
#include "mainwindow.h"

#include "aboutboxopener.h"
#include "accessiblenames.h"
#include "assessmententry.h"
#include "calculatebutton.h"
#include "clickablelabel.h"
#include "conversions.h"
#include "digitfilter.h"
#include "enterpressesbutton.h"
#include "periodcontrol.h"
#include "programfont.h"
#include "prompts.h"
#include "qtfiledialogs.h"
#include "seriesexchange.h"
#include "twips.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brovin {

namespace {

// Computed at compile time: 6732 twips wide gives (13464 + 15) / 30 = 449 pixels, and 8184 high
// gives 546.
constexpr QSize kClientSize = twips::size(6732, 8184);

// The window's font is set before its controls exist, so that they inherit it.
QWidget* withProgramFont(QWidget* window)
{
    window->setFont(programFont());
    return window;
}

} // namespace

// Borrows fileDialogs and owns none.
MainWindow::MainWindow(Prompts& prompts, SystemPlatform& platform, FileDialogs& fileDialogs,
                       QWidget* parent)
    : MainWindow(prompts, platform, &fileDialogs, nullptr, parent)
{
}

// Creates Qt's file dialogs and keeps them in m_ownFileDialogs for the window's life.
MainWindow::MainWindow(Prompts& prompts, SystemPlatform& platform, QWidget* parent)
    : MainWindow(prompts, platform, nullptr, std::make_unique<QtFileDialogs>(), parent)
{
}

// Bases and members initialise in declaration order, so the controls exist before Picture2 and the
// lists are read, and m_ownFileDialogs is filled before m_exchange chooses between it and the
// borrowed dialogs.
MainWindow::MainWindow(Prompts& prompts, SystemPlatform& platform, FileDialogs* fileDialogs,
                       std::unique_ptr<FileDialogs> ownFileDialogs, QWidget* parent)
    : QWidget(parent), MainWindowControls(layOutMainWindow(*withProgramFont(this))),
      m_prompts(prompts), m_yearSource(&systemYear), m_ownFileDialogs(std::move(ownFileDialogs)),
      m_aboutBoxOpener(new AboutBoxOpener(this, prompts, platform, Picture2->pixmap())),
      m_exchange(new SeriesExchange(
          SeriesControls{.sNx = sNx,
                         .sNuch = sNuch,
                         .sTx = sTx,
                         .sX = sX,
                         .sR = sR,
                         .sQ = sQ,
                         .sPoter = sPoter,
                         .sW = sW,
                         .rSR = rSR},
          prompts, fileDialogs ? *fileDialogs : *m_ownFileDialogs, [this] { return currentYear(); },
          this))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Расчет потерь урожая картофеля"));
    resize(kClientSize);
    nameControlsForScreenReaders(*this);

    connect(Command1, &QPushButton::clicked, this, &MainWindow::calculate);
    pressWithEnter(Command1);
    connect(Picture2, &ClickableLabel::clicked, this, &MainWindow::openAboutBox);

    installDigitFilter(sNx, m_prompts);
    installDigitFilter(sQ, m_prompts);
    // Only entry is kept in a local, for the rebuild at the end of the constructor.
    auto* entry = new AssessmentEntry(
        EntryControls{.sNx = sNx,
                      .sNuch = sNuch,
                      .sTx = sTx,
                      .sX = sX,
                      .sR = sR,
                      .Alluch = Alluch,
                      .AllsX = AllsX},
        m_prompts, [this] { return currentYear(); }, this);
    new PeriodControl(
        PeriodControls{.sQ = sQ, .spel = {Spel1, Spel2, Spel3, Spel4, Spel5, Spel6, Spel7}},
        m_prompts, [this] { return currentYear(); }, this);

    // The right button's menu on the lists; paste, copy, open and save.
    for (QListWidget* list : {sNuch, sTx, sX}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            // The signal's point is in viewport coordinates, so it is mapped from the viewport to
            // global.
            m_exchange->popUpMenu(list->viewport()->mapToGlobal(at));
        });
    }
    // A .csv file dropped anywhere on the window opens. Qt passes a drag over a control that
    // does not take it on to the window, but sNx and sQ would take the file's path as text:
    // they keep only their other drops.
    m_exchange->takeFileDrops(this);
    for (QLineEdit* box : {sNx, sQ})
        m_exchange->takeFileDrops(box);

    // The start-up sequence: the list rebuild for the count "3".
    entry->rebuildLists();
}

MainWindow::~MainWindow() = default;

void MainWindow::setYearSource(std::function<int()> yearSource)
{
    m_yearSource = std::move(yearSource);
}

int MainWindow::currentYear() const
{
    // Calls what setYearSource stored last; an empty function would throw std::bad_function_call.
    return m_yearSource();
}

void MainWindow::calculate()
{
    showCalculation(CalculationControls{.sNx = sNx,
                                        .sQ = sQ,
                                        .sTx = sTx,
                                        .sX = sX,
                                        .sR = sR,
                                        .sPoter = sPoter,
                                        .sW = sW,
                                        .rSR = rSR},
                    m_prompts, currentYear());
}

void MainWindow::openAboutBox()
{
    m_aboutBoxOpener->open();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Only a right click over sR's rectangle opens the menu; other events are ignored so they pass
    // on to the parent.
    if (!sR->rect().contains(sR->mapFromGlobal(event->globalPos()))) {
        event->ignore();
        return;
    }
    m_exchange->popUpMenu(event->globalPos());
}

} // namespace brovin
