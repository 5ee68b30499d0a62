#pragma once

class QLineEdit;
class QListWidget;

namespace brovin {

// The controls of the main window that the series goes in and out of: the count and the
// lists, the period, and the results.
struct SeriesControls
{
    QLineEdit* sNx = nullptr;     // the assessment count: writing it rebuilds the lists
    QListWidget* sNuch = nullptr; // the assessment numbers
    QListWidget* sTx = nullptr;   // the dates
    QListWidget* sX = nullptr;    // the severities
    QListWidget* sR = nullptr;    // the rates
    QLineEdit* sQ = nullptr;      // the period: writing it runs the period check
    QLineEdit* sPoter = nullptr;  // the yield loss
    QLineEdit* sW = nullptr;      // the area under the curve
    QLineEdit* rSR = nullptr;     // the mean rate
};

} // namespace brovin
