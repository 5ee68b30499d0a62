#pragma once

#include <QRadioButton>

namespace brovin {

// An option button of a group: its caption wraps onto further lines within its box, as a long
// caption must ("при преждевременном уничтожении ..."), the whole box takes the click, and
// the Tab key enters the group at the selected option, not at the first one.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
};

} // namespace brovin
