#include "etchedgroupbox.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace brovin {

namespace {

constexpr int kCaptionIndent = 8; // pixels from the frame's left edge to its caption
constexpr int kCaptionGap = 2;    // blank on either side of the caption

} // namespace

void EtchedGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());

    qDrawShadeRect(&painter, rect().adjusted(0, caption.center().y(), 0, 0), palette(), true, 1);

    // The caption stands on the window's background, breaking the line.
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace brovin
