#pragma once

// A scripted stand-in for the modal boxes: it records every box it is shown, answers input
// boxes from a queue, and notes any input box it had no answer for. A test that ends with
// such a box, or with an answer never asked for, fails: the prompts check it when they are
// destroyed, and the fixtures that keep them across test functions check it at cleanup.

#include "prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace brovin {

struct Box
{
    enum class Kind { Input, Message };
    Kind kind = Kind::Message;
    QString title;
    QString prompt;      // input boxes only
    QString defaultText; // input boxes only
    QString text;        // message boxes only

    friend bool operator==(const Box&, const Box&) = default;
};

class ScriptedPrompts final : public Prompts
{
public:
    ScriptedPrompts() = default;
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Queue the answer of the next input box; cancel() answers as Cancel does.
    ScriptedPrompts& answer(const QString& text);
    ScriptedPrompts& cancel() { return answer(QString()); }

    [[nodiscard]] QString ask(const QString& prompt, const QString& title,
                              const QString& defaultText) override;
    void tell(const QString& text) override;
    void beep() override { ++beeps; }

    // Called at each box, after it is recorded (for tests that look at the window meanwhile).
    std::function<void(const Box&)> onBox;

    // Forget everything recorded and queued, and the handler called at each box.
    void reset();

    // Empty when every queued answer was used and no unexpected input box came.
    [[nodiscard]] QString problems() const;

    QList<Box> boxes;
    QStringList answers;
    QStringList unexpected;
    int beeps = 0;

    // The boxes as a test expects them; input takes its texts in the order Prompts::ask does.
    static Box input(const QString& prompt, const QString& title, const QString& defaultText);
    static Box message(const QString& text);
};

// One line per box with every text it shows, a carriage return written as \r, so that a
// failed comparison of boxes prints readably.
[[nodiscard]] QString describe(const Box& box);
[[nodiscard]] QStringList describe(const QList<Box>& boxes);

} // namespace brovin
