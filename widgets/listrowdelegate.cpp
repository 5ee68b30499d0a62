/*
 * Draws a list row's text as one clipped line and reports one fixed row height. sizeHint measures
 * the width from the single-line text and the height from "0" in the row's font. paint lets the
 * style draw everything but the text, then draws the text itself two pixels in from the left edge.
 */
#include "listrowdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace brovin {

namespace {

constexpr int kTextIndent = 2;

// The text as one line, as the row draws it: every character that breaks a line is a blank.
QString singleLine(QString text)
{
    for (QChar& c : text) {
        // Each listed line-breaking character becomes one space, so the length is kept: "1.5\n"
        // becomes "1.5 ".
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar(0x85))
            c = u' ';
    }
    return text;
}

} // namespace

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    // The width is measured on the single line that paint draws, not on text that breaks across
    // lines.
    row.text = singleLine(row.text);
    const int width =
        style->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), row.widget).width();
    // The height of a row of digits in the list's own font, whatever the text holds.
    row.text = QStringLiteral("0");
    // Every row gets the height of "0", so a pasted line break or a taller fallback font cannot
    // change it.
    return {width,
            style->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), row.widget).height()};
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const QString text = row.text;
    // With the text cleared, the style draws only the background, selection and focus, without the
    // eliding it would apply.
    row.text.clear();
    QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);

    // A disabled row uses the Disabled group; otherwise Active or Inactive is chosen by the
    // window's activation.
    const QPalette::ColorGroup group = !(row.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (row.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        (row.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    // Clips to the row, so text longer than the row is cut at its edge.
    painter->setClipRect(row.rect);
    painter->setFont(row.font);
    painter->setPen(row.palette.color(group, role));
    painter->drawText(row.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace brovin
