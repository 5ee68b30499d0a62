#pragma once

#include "prompts.h"

class QWidget;

// Prompts shown with Qt's own dialogs. A carriage return inside a text is a line break.
class QtPrompts final : public Prompts
{
public:
    explicit QtPrompts(QWidget* parent = nullptr);

    void setParent(QWidget* parent) { m_parent = parent; }

    [[nodiscard]] QString ask(const QString& prompt, const QString& title,
                              const QString& defaultText) override;
    void tell(const QString& text) override;
    void beep() override;

private:
    QWidget* m_parent;
};
