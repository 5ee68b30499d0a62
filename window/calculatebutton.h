#pragma once

class QLineEdit;
class QListWidget;

namespace brovin {

class Prompts;

// What the calculate button reads (sNx, sQ, sTx, sX) and writes (sR, sPoter, sW, rSR).
struct CalculationControls
{
    QLineEdit* sNx;
    QLineEdit* sQ;
    QListWidget* sTx;
    QListWidget* sX;
    QListWidget* sR;
    QLineEdit* sPoter;
    QLineEdit* sW;
    QLineEdit* rSR;
};

// One click on Command1: runs the calculation on the controls' texts, writes the rate of each
// pair that passed into sR, then either the loss, the area and the mean rate, or the
// calculation's message. Nothing is cleared first.
void showCalculation(const CalculationControls& controls, Prompts& prompts, int currentYear);

} // namespace brovin
