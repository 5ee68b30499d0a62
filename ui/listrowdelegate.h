#pragma once

#include <QStyledItemDelegate>

// Draws a row of the narrow assessment lists with its text 2 pixels in from the left edge,
// clipped rather than elided: the style's own margins would turn "0.165" into "0.…" in a list
// 33 pixels wide.
class ListRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
