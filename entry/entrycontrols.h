#pragma once

class QLineEdit;
class QListWidget;

namespace brovin {

class ClickableLabel;

// The controls of the main window that assessment entry reads and writes.
struct EntryControls
{
    QLineEdit* sNx = nullptr;         // the assessment count
    QListWidget* sNuch = nullptr;     // the assessment numbers
    QListWidget* sTx = nullptr;       // the date texts
    QListWidget* sX = nullptr;        // the severity texts
    QListWidget* sR = nullptr;        // the rates, reset by the rebuild
    ClickableLabel* Alluch = nullptr; // enter all dates
    ClickableLabel* AllsX = nullptr;  // enter all severities
};

} // namespace brovin
