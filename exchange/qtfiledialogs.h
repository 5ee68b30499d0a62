#pragma once

#include "filedialogs.h"

#include <QPointer>
#include <QWidget>

namespace brovin {

// Qt's file dialogs (the system's own where the platform has them), for CSV files. They open
// in the folder of the last file chosen, which is kept in the settings between runs: the
// only thing the program keeps.
class QtFileDialogs final : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget* dialogParent = nullptr);

    void setDialogParent(QWidget* dialogParent) { m_dialogParent = dialogParent; }

    [[nodiscard]] QString openFileName() override;
    [[nodiscard]] QString saveFileName(const QString& suggested) override;

private:
    // Over the window the user works in, else over the dialog parent.
    [[nodiscard]] QWidget* parentForDialog() const;

    QPointer<QWidget> m_dialogParent;
};

} // namespace brovin
