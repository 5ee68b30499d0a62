#pragma once

// Real modal boxes answered as a user would: a watcher notices each box the code under test
// opens and acts on it from the event loop once the box is open, never inside its own poll
// (closing a modal box from the timer's slot would end the wrong event loop).

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace brovin {

class ModalBoxWatcher : public QObject
{
public:
    enum class Boxes { First, Every };

    explicit ModalBoxWatcher(std::function<void(QWidget*)> act, Boxes boxes = Boxes::First);

    // The boxes acted on so far.
    [[nodiscard]] int handled() const { return m_handled; }

private:
    void poll();

    std::function<void(QWidget*)> m_act;
    Boxes m_boxes;
    QTimer m_poll;
    QPointer<QWidget> m_last;
    int m_handled = 0;
};

} // namespace brovin
