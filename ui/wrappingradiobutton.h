#pragma once

#include <QRadioButton>

// An option button whose caption wraps onto further lines within its box, as a long option
// caption must ("при преждевременном уничтожении ..."). The whole box takes the click.
class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
};
