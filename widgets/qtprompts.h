#pragma once

#include "prompts.h"

#include <QPointer>
#include <QWidget>

namespace brovin {

// Prompts shown with Qt's own dialogs. A carriage return inside a text is a line break. Each
// box opens over the window the user is working in (the active window), else over the
// dialog parent.
class QtPrompts final : public Prompts
{
public:
    explicit QtPrompts(QWidget* dialogParent = nullptr);

    void setDialogParent(QWidget* dialogParent) { m_dialogParent = dialogParent; }

    [[nodiscard]] QString ask(const QString& prompt, const QString& title,
                              const QString& defaultText) override;
    void tell(const QString& text) override;
    void beep() override;

private:
    [[nodiscard]] QWidget* parentForBox() const;

    QPointer<QWidget> m_dialogParent;
};

} // namespace brovin
