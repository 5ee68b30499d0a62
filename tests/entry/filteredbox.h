#pragma once

#include "digitfilter.h"
#include "scriptedprompts.h"

#include <QLineEdit>
#include <QWidget>

namespace brovin {

// A box with the digit filter, and a second box the focus can move to.
struct FilteredBox
{
    FilteredBox()
    {
        window.resize(200, 80);
        box->setGeometry(10, 10, 100, 24);
        next->setGeometry(10, 40, 100, 24);
        installDigitFilter(box, prompts);
    }

    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QLineEdit* next = new QLineEdit(&window);
    ScriptedPrompts prompts;
};

} // namespace brovin
