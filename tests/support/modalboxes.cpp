/*
 * Polls the active modal widget every 20 ms and runs the action on each new one through a
 * zero-delay timer, so it runs in the box's own event loop; with First, polling stops after the
 * first box.
 */
#include "modalboxes.h"

#include <QApplication>

#include <utility>

namespace brovin {

ModalBoxWatcher::ModalBoxWatcher(std::function<void(QWidget*)> act, Boxes boxes)
    : m_act(std::move(act)), m_boxes(boxes)
{
    connect(&m_poll, &QTimer::timeout, this, &ModalBoxWatcher::poll);
    m_poll.start(20);
}

void ModalBoxWatcher::poll()
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == m_last)
        return;
    m_last = box;
    if (m_boxes == Boxes::First)
        m_poll.stop();
    QTimer::singleShot(0, box, [this, box] {
        m_act(box);
        ++m_handled;
    });
}

} // namespace brovin
