#pragma once

// The rows of the window's lists, read and written as the tests need them.

#include <QListWidget>
#include <QStringList>

namespace brovin {

// The texts of a list's rows, top to bottom.
[[nodiscard]] inline QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Gives the list exactly these rows, whatever it held.
inline void replaceRows(QListWidget* list, const QStringList& texts)
{
    list->clear();
    list->addItems(texts);
}

// Writes the texts into the list's first rows, as entering them would; the list keeps its
// number of rows.
inline void writeRows(QListWidget* list, const QStringList& texts)
{
    for (int row = 0; row < texts.size() && row < list->count(); ++row)
        list->item(row)->setText(texts.at(row));
}

} // namespace brovin
