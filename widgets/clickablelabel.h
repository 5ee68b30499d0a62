#pragma once

#include <QLabel>

namespace brovin {

// A label that acts as a button on a mouse click (press and release on the label), without
// taking the keyboard focus. Assistive technology sees it as a button with a press action.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // What a click does, for callers that are not the mouse (the press action).
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace brovin
