#include "accessiblenames.h"

#include "clickablelabel.h"
#include "mainwindowcontrols.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace brovin {

namespace {

// The caption becomes the control's name, and its buddy tells assistive technology which
// label labels the control. No caption holds an '&', so the buddy adds no access key.
void nameAfter(QWidget* control, QLabel* caption)
{
    control->setAccessibleName(caption->text());
    caption->setBuddy(control);
}

} // namespace

void nameControlsForScreenReaders(const MainWindowControls& c)
{
    nameAfter(c.sNuch, c.NNabl);
    nameAfter(c.sTx, c.Alluch);
    nameAfter(c.sX, c.AllsX);
    nameAfter(c.sR, c.Label10);
    nameAfter(c.sNx, c.Label2);
    nameAfter(c.sQ, c.Label3);
    nameAfter(c.sPoter, c.Label13);
    nameAfter(c.sW, c.Label4);
    nameAfter(c.rSR, c.Label5);

    // Other widgets describe themselves with their hint; Qt's lists do not, so pass the hint
    // on. sR has no hint of its own: the "r" above it explains it.
    for (QListWidget* list : {c.sNuch, c.sTx, c.sX})
        list->setAccessibleDescription(list->toolTip());
    c.sR->setAccessibleDescription(c.Label10->toolTip());

    // A picture has no text to name it by.
    c.Picture2->setAccessibleName(QStringLiteral("О программе"));
}

} // namespace brovin
