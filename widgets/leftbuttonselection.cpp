#include "leftbuttonselection.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace brovin {

namespace {

class LeftButtonSelection final : public QObject
{
public:
    explicit LeftButtonSelection(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
        default:
            return false;
        }
    }
};

} // namespace

void selectWithLeftButtonOnly(QAbstractItemView* view)
{
    // The view handles its mouse events through a filter on its viewport; a filter installed
    // later runs first.
    view->viewport()->installEventFilter(new LeftButtonSelection(view));
}

} // namespace brovin
