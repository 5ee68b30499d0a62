#pragma once

// A small window with the controls assessment entry works on, standing in for the main
// window: the count box, the four lists and the two labels, wired to AssessmentEntry with
// scripted prompts.

#include "assessmententry.h"
#include "clickablelabel.h"
#include "digitfilter.h"
#include "scriptedprompts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace brovin {

struct EntryWindow
{
    explicit EntryWindow(int year = 2023)
        : currentYear(year), sNx(new QLineEdit(QStringLiteral("3"), &window)),
          sNuch(list(20, QStringLiteral("sNuch"))), sTx(list(80, QStringLiteral("sTx"))),
          sX(list(140, QStringLiteral("sX"))), sR(list(200, QStringLiteral("sR"))),
          Alluch(new ClickableLabel(&window)), AllsX(new ClickableLabel(&window))
    {
        window.resize(300, 260);
        sNx->setObjectName(QStringLiteral("sNx"));
        sNx->setGeometry(20, 10, 100, 24);
        Alluch->setGeometry(140, 10, 60, 24);
        AllsX->setGeometry(210, 10, 60, 24);
        entry =
            std::make_unique<AssessmentEntry>(EntryControls{sNx, sNuch, sTx, sX, sR, Alluch, AllsX},
                                              prompts, [this] { return currentYear; });
        installDigitFilter(sNx, prompts);
        entry->rebuildLists();
    }

    [[nodiscard]] static QStringList texts(const QListWidget* list)
    {
        QStringList all;
        for (int k = 0; k < list->count(); ++k)
            all.append(list->item(k)->text());
        return all;
    }

    [[nodiscard]] static QList<int> selectedRows(const QListWidget* list)
    {
        QList<int> rows;
        for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
            rows.append(index.row());
        return rows;
    }

    // A mouse click on row k of a list, as the user makes it.
    static void clickRow(QListWidget* list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    int currentYear;
    QWidget window;
    ScriptedPrompts prompts;
    QLineEdit* sNx;
    QListWidget* sNuch;
    QListWidget* sTx;
    QListWidget* sX;
    QListWidget* sR;
    ClickableLabel* Alluch;
    ClickableLabel* AllsX;
    std::unique_ptr<AssessmentEntry> entry;

private:
    QListWidget* list(int left, const QString& name)
    {
        auto* widget = new QListWidget(&window);
        widget->setObjectName(name);
        widget->setGeometry(left, 50, 50, 200);
        return widget;
    }
};

} // namespace brovin
