#include "enterpressesbutton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace brovin {

namespace {

class EnterPressesButton final : public QObject
{
public:
    explicit EnterPressesButton(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The button gets the Space key instead, so that the press, the look of a pressed
        // button, the click on release and its cancelling when the focus leaves are all the
        // button's own.
        QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &space);
        key->setAccepted(space.isAccepted());
        return true;
    }
};

} // namespace

void pressWithEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterPressesButton(button));
}

} // namespace brovin
