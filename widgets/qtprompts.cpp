/*
 * Shows the Prompts boxes with Qt's input and message dialogs, each built on the stack and run
 * modally with exec(), after carriage returns in the prompt or message text are turned into
 * newlines.
 */
#include "qtprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace brovin {

namespace {

QString withLineBreaks(QString text)
{
    return text.replace(kLineBreak, QLatin1Char('\n'));
}

} // namespace

QtPrompts::QtPrompts(QWidget* dialogParent) : m_dialogParent(dialogParent) {}

QWidget* QtPrompts::parentForBox() const
{
    // The About box's System Info message opens over the About box, the entry prompts over
    // the main window.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // m_dialogParent is a QPointer, so once that widget is destroyed this is null and the box
    // opens with no parent.
    return m_dialogParent;
}

QString QtPrompts::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(parentForBox());
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Cancel and close both return empty, which cannot be told apart from OK on an empty field.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void QtPrompts::tell(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, withLineBreaks(text), QMessageBox::Ok,
                    parentForBox());
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPrompts::beep()
{
    QApplication::beep();
}

} // namespace brovin
