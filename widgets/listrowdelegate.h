#pragma once

#include <QStyledItemDelegate>

namespace brovin {

// Draws a row of the narrow assessment lists with its text 2 pixels in from the left edge,
// clipped rather than elided: the style's own margins would turn "0.165" into "0.…" in a list
// 33 pixels wide.
//
// Every row is one line of the list's font high, whatever its text. An accepted answer is kept as
// typed, with a line break pasted along (a value copied from a spreadsheet ends in one) or with
// characters only a taller fallback font has; a taller row would make all rows of its list
// taller than those of the lists beside it, which the user reads across.
class ListRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
};

} // namespace brovin
