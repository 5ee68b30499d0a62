#pragma once

#include <QString>

namespace brovin {

// The dialogs that choose a series file. The program uses QtFileDialogs; tests answer with a
// stand-in, so that no modal dialog opens.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The file to open, or the empty text when the user cancels.
    [[nodiscard]] virtual QString openFileName() = 0;

    // The file to save into, offering suggested (a file name, or a whole path), or the empty
    // text when the user cancels.
    [[nodiscard]] virtual QString saveFileName(const QString& suggested) = 0;
};

} // namespace brovin
