#pragma once

#include <array>

class QLineEdit;
class QRadioButton;

namespace brovin {

// The controls of the tuber-formation period: the period box sQ and the option buttons Spel1 to
// Spel7 (spel[0] is Spel1). Spel1 to Spel6 are the ripeness groups, Spel7 the haulm-destruction
// case.
struct PeriodControls
{
    QLineEdit* sQ = nullptr;
    std::array<QRadioButton*, 7> spel{};
};

} // namespace brovin
