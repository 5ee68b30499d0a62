#include "scriptedprompts.h"

namespace brovin {

ScriptedPrompts& ScriptedPrompts::answer(const QString& text)
{
    answers.append(text);
    return *this;
}

QString ScriptedPrompts::ask(const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    const Box box = input(prompt, title, defaultText);
    boxes.append(box);
    if (onBox)
        onBox(box);
    if (answers.isEmpty()) {
        unexpected.append(QStringLiteral("unexpected input box titled \"%1\"").arg(title));
        return {};
    }
    return answers.takeFirst();
}

void ScriptedPrompts::tell(const QString& text)
{
    const Box box = message(text);
    boxes.append(box);
    if (onBox)
        onBox(box);
}

void ScriptedPrompts::reset()
{
    boxes.clear();
    answers.clear();
    unexpected.clear();
    beeps = 0;
    onBox = nullptr;
}

QString ScriptedPrompts::problems() const
{
    QStringList all = unexpected;
    if (!answers.isEmpty())
        all.append(QStringLiteral("%1 answer(s) never asked for: %2")
                       .arg(answers.size())
                       .arg(answers.join(QStringLiteral(" | "))));
    return all.join(QStringLiteral("; "));
}

Box ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Box{Box::Kind::Input, title, prompt, defaultText, {}};
}

Box ScriptedPrompts::message(const QString& text)
{
    return Box{Box::Kind::Message, kApplicationTitle, {}, {}, text};
}

} // namespace brovin
