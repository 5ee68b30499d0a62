#pragma once

#include <QListWidget>
#include <QStringList>

namespace brovin {

// The texts of a list's rows, top to bottom.
inline QStringList rowTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace brovin
