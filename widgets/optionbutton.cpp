/*
 * Draws a radio button whose caption wraps, makes its whole box clickable, and sends Tab focus to
 * the group's checked option. paintEvent lets the style draw the indicator and then draws the
 * caption itself with word wrap. hitButton widens the click area to the whole box, and
 * focusInEvent redirects focus that arrives by Tab or Backtab.
 */
#include "optionbutton.h"

#include <QFocusEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace brovin {

void OptionButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The text is cleared so that the style measures the indicator and contents boxes without
    // drawing the caption itself.
    option.text.clear();

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect textBox = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    constexpr int flags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Wraps the caption within the contents box; the & mnemonic is underlined, not shown.
    painter.drawItemText(textBox, flags, option.palette, isEnabled(), caption,
                         QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Surrounds the wrapped text with a 2-pixel by 1-pixel margin, kept inside the button.
        focus.rect = painter.fontMetrics()
                         .boundingRect(textBox, flags, caption)
                         .adjusted(-2, -1, 2, 1)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // Any point of the box counts as a click, not just the indicator and the text.
    return rect().contains(pos);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    const bool byTab =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Only direct sibling radio buttons under the same parent are searched. If none is checked,
    // enabled and auto-exclusive, this button keeps the focus.
    if (byTab && autoExclusive() && !isChecked() && parentWidget()) {
        const auto siblings =
            parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        for (QRadioButton* sibling : siblings) {
            if (sibling->isChecked() && sibling->autoExclusive() && sibling->isEnabled()) {
                // The sibling is checked, so its own focusInEvent passes straight to the base
                // class and the call cannot loop.
                sibling->setFocus(event->reason());
                return;
            }
        }
    }
    QRadioButton::focusInEvent(event);
}

} // namespace brovin
