#pragma once

// A stand-in for the file dialogs: it answers from queues, the empty text (Cancel) when a
// queue is empty, and records what the save dialog was offered.

#include "filedialogs.h"

#include <QStringList>

namespace brovin {

class ScriptedFileDialogs final : public FileDialogs
{
public:
    [[nodiscard]] QString openFileName() override
    {
        ++opened;
        return toOpen.isEmpty() ? QString() : toOpen.takeFirst();
    }

    [[nodiscard]] QString saveFileName(const QString& suggested) override
    {
        offered.append(suggested);
        return toSave.isEmpty() ? QString() : toSave.takeFirst();
    }

    void reset() { *this = ScriptedFileDialogs(); }

    QStringList toOpen;
    QStringList toSave;
    int opened = 0;      // open dialogs shown
    QStringList offered; // what each save dialog offered
};

} // namespace brovin
