/*
 * ask and tell build a Box, append it to boxes and pass it to onBox; ask then takes the first
 * queued answer or, with none left, notes the box in unexpected and returns an empty text.
 * problems() gathers those notes and any unused answers, and the destructor turns them into a test
 * failure.
 */
#include "scriptedprompts.h"

#include <QTest>

namespace brovin {

// currentTestFunction is null outside a test function, so prompts destroyed there report nothing.
ScriptedPrompts::~ScriptedPrompts()
{
    // Only inside a test function that has not failed already: one failure is enough.
    if (QTest::currentTestFunction() && !QTest::currentTestFailed() && !problems().isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("scripted prompts: ") + problems()), __FILE__,
                     __LINE__);
}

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
    // The handler runs before the queue is consulted, so it still sees the answer this box is
    // about to take.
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
    // With two answers left, 1.3 and 1.4, this gives "2 answer(s) never asked for: 1.3 | 1.4".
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
    // Every message box carries the application title, so an expected message is built from its
    // text alone.
    return Box{Box::Kind::Message, kApplicationTitle, {}, {}, text};
}

namespace {

// A carriage return would overwrite the line when a failed comparison is printed.
QString visible(QString text)
{
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
}

} // namespace

QString describe(const Box& box)
{
    if (box.kind == Box::Kind::Message)
        return QStringLiteral("message \"%1\"").arg(visible(box.text));
    return QStringLiteral("input \"%1\" prompt \"%2\" field \"%3\"")
        .arg(visible(box.title), visible(box.prompt), visible(box.defaultText));
}

QStringList describe(const QList<Box>& boxes)
{
    QStringList lines;
    for (const Box& box : boxes)
        lines.append(describe(box));
    return lines;
}

} // namespace brovin
