#pragma once

// Assessment entry. The count box sNx drives the four lists: every change of its text
// rebuilds them with blank entries. The date and severity of one assessment are entered
// through their prompts from a left-button click on a row of sNuch, sTx or sX (the other
// buttons select nothing) or a keyboard move of the selection; all dates or all
// severities in one run of prompts from the labels Alluch and AllsX. The lists hold the
// texts; nothing is kept here, and every handler reads the count and the entries afresh.

#include "entrycontrols.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QListWidget;

namespace brovin {

class Prompts;

class AssessmentEntry : public QObject
{
    Q_OBJECT

public:
    // The row numbers are 16-bit: no lists are built for a larger count.
    static constexpr int kLargestCount = 32767;

    AssessmentEntry(const EntryControls& controls, Prompts& prompts,
                    std::function<int()> currentYear, QObject* parent = nullptr);

    // Empties sNuch, sTx, sX and sR, then gives them one row per assessment of the count in
    // sNx: the numbers "1" to n in sNuch, the blank entry " " in the other three.
    void rebuildLists();

    // The prompts for the assessment in row k: the accepted text, or no answer after the
    // error message (a date) or the range message or Cancel (a severity).
    [[nodiscard]] std::optional<QString> askDate(int row);
    [[nodiscard]] std::optional<QString> askSeverity(int row);

    // What a selection of row k of sTx, sX or sNuch does.
    void enterDate(int row);
    void enterSeverity(int row);
    void enterAssessment(int row);

    // What a click on Alluch or AllsX does: one prompt per assessment, in turn.
    void enterAllDates();
    void enterAllSeverities();

    // The count as sNx's text reads now: the whole part of its leading number.
    [[nodiscard]] std::int64_t count() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchSelection(QListWidget* list, void (AssessmentEntry::*handler)(int));
    void onSelectionChanged(QListWidget* list, void (AssessmentEntry::*handler)(int));
    void onPressed(QListWidget* list, int row, void (AssessmentEntry::*handler)(int));
    void runHandler(void (AssessmentEntry::*handler)(int), int row);
    void enterAll(QListWidget* list, std::optional<QString> (AssessmentEntry::*ask)(int));

    EntryControls m_controls;
    Prompts& m_prompts;
    std::function<int()> m_currentYear;
    // True while a handler or the rebuild runs: the lists' signals then come from the
    // program's own changes (or from a nested event loop) and open nothing.
    bool m_busy = false;
    // "1", "2", ... and as many blank entries, as far as the largest count built so far.
    QStringList m_numbers;
    QStringList m_blanks;
    // The list and row of the last mouse press, when that row was already selected before
    // the press: only such a press opens the row's prompt again.
    QObject* m_pressedViewport = nullptr;
    int m_pressedSelectedRow = -1;
};

} // namespace brovin
