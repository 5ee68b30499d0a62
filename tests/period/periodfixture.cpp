/*
 * Builds the window's period controls: Frame1 with seven option buttons, Spel3 checked, and sQ
 * holding 52. It records every sQ text in changes, and only then creates the PeriodControl over
 * these controls.
 */
#include "periodfixture.h"

namespace brovin {

// Frame1 is given &window in its initializer, so window must be declared before Frame1.
PeriodFixture::PeriodFixture(int year_)
    : year(year_), Frame1(new QGroupBox(QStringLiteral("Frame1"), &window))
{
    for (int number = 1; number <= 7; ++number) {
        auto* button = new QRadioButton(QStringLiteral("Spel%1").arg(number), Frame1);
        button->setObjectName(button->text());
        controls.spel.at(number - 1) = button;
    }
    spel(3)->setChecked(true);
    sQ = new QLineEdit(QStringLiteral("52"), Frame1);
    sQ->setObjectName(QStringLiteral("sQ"));
    controls.sQ = sQ;
    // Connected before the period check, so that each text is seen before the check rewrites it.
    QObject::connect(sQ, &QLineEdit::textChanged, &window, [this] { changes.append(sQ->text()); });
    control = std::make_unique<PeriodControl>(controls, prompts, [this] { return year; });
}

int PeriodFixture::selected() const
{
    for (int number = 1; number <= 7; ++number)
        if (spel(number)->isChecked())
            return number;
    return 0;
}

} // namespace brovin
