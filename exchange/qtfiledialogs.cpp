#include "qtfiledialogs.h"

#include "brovinversion.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace brovin {

namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

// A small text file on every system (on Windows too, instead of the registry), so that the
// one thing kept is easy to find and remove.
QSettings settings()
{
    const QString name = QLatin1String(version::kApplicationName);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name);
}

// The folder the dialogs start in: the last one a file was chosen in, if it is still there.
QString lastFolder()
{
    const QString folder = settings().value(kLastFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Qt's own dialog speaks the program's language; a system dialog speaks the system's.
void labelInRussian(QFileDialog& dialog, const QString& title, const QString& accept)
{
    dialog.setWindowTitle(title);
    dialog.setNameFilters({QStringLiteral("Таблицы CSV (*.csv)"), QStringLiteral("Все файлы (*)")});
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
}

QString chosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().constFirst();
    settings().setValue(kLastFolderKey, QFileInfo(file).absolutePath());
    return file;
}

} // namespace

QtFileDialogs::QtFileDialogs(QWidget* dialogParent) : m_dialogParent(dialogParent) {}

QWidget* QtFileDialogs::parentForDialog() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return m_dialogParent;
}

QString QtFileDialogs::openFileName()
{
    QFileDialog dialog(parentForDialog(), QString(), lastFolder());
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    labelInRussian(dialog, QStringLiteral("Открыть учеты"), QStringLiteral("Открыть"));
    return chosenFile(dialog);
}

QString QtFileDialogs::saveFileName(const QString& suggested)
{
    const QString start =
        QFileInfo(suggested).isAbsolute() ? suggested : QDir(lastFolder()).filePath(suggested);
    QFileDialog dialog(parentForDialog(), QString(), start);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    labelInRussian(dialog, QStringLiteral("Сохранить учеты"), QStringLiteral("Сохранить"));
    return chosenFile(dialog);
}

} // namespace brovin
