/*
 * Implements Prompts with modal Qt dialogs parented to m_parent. ask returns the typed text, or an
 * empty string when cancelled. tell shows plain text with an OK button, and beep sounds the
 * platform's alert.
 */
#include "qtprompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString withLineBreaks(QString text)
{
    // Each CR becomes LF, so "a\r\nb" becomes "a\n\nb", with a blank line between the two parts.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

QtPrompts::QtPrompts(QWidget* parent) : m_parent(parent) {}

QString QtPrompts::ask(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // Cancelling and closing both return an empty string, the same value an accepted empty entry
    // gives.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

void QtPrompts::tell(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, withLineBreaks(text), QMessageBox::Ok,
                    m_parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPrompts::beep()
{
    QApplication::beep();
}
