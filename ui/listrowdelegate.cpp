/*
 * Paints a row in two passes: the style draws the background, selection and focus with the text
 * removed, then the text is drawn by hand, clipped to the row.
 */
#include "listrowdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kTextIndent = 2;

} // namespace

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QString text = row.text;
    // With its text cleared, the style cannot draw an elided copy under the hand-drawn text.
    row.text.clear();
    QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);

    // Disabled takes precedence: rows of a disabled list use the disabled colours whether or not
    // the window is active.
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // save and restore keep the clip, font and pen from carrying over into the next row painted.
    painter->save();
    painter->setClipRect(row.rect);
    painter->setFont(row.font);
    painter->setPen(row.palette.color(group, role));
    painter->drawText(row.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
