/*
 * Supplies the program's default font at 8 points. On Windows the family is the first of a fixed
 * preference list that the font database reports as installed. Elsewhere the Liberation Sans files
 * are registered from the first listed folder that holds the regular face, once per run and only
 * when the database does not list the family. windowsProgramFamily takes the family list as an
 * argument, so its choice depends on that list alone.
 */
#include "programfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace brovin {

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");

#ifndef Q_OS_WIN
// Where Debian (fonts-liberation) and other systems install the face.
const QStringList kFontFolders = {
    QStringLiteral("/usr/share/fonts/truetype/liberation/"),
    QStringLiteral("/usr/share/fonts/truetype/liberation2/"),
    QStringLiteral("/usr/share/fonts/liberation-sans/"),
    QStringLiteral("/usr/share/fonts/TTF/"),
};

void loadFaceIfMissing()
{
    // families() lists only what is installed; hasFamily() would also resolve aliases.
    if (QFontDatabase::families().contains(kFamily))
        return;
    for (const QString& folder : kFontFolders) {
        const QString regular = folder + QStringLiteral("LiberationSans-Regular.ttf");
        if (!QFile::exists(regular))
            continue;
        QFontDatabase::addApplicationFont(regular);
        QFontDatabase::addApplicationFont(folder + QStringLiteral("LiberationSans-Bold.ttf"));
        return;
    }
}
#endif

} // namespace

QString windowsProgramFamily(const QStringList& installed)
{
    const QStringList preferred = {QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("Microsoft Sans Serif"), kFamily};
    for (const QString& family : preferred)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    // Windows maps this name to its dialog font.
    return QStringLiteral("MS Shell Dlg 2");
}

QFont programFont()
{
#ifdef Q_OS_WIN
    QFont font(windowsProgramFamily(QFontDatabase::families()), 8);
#else
    // The local static runs loadFaceIfMissing on the first call only; the comma expression gives
    // it a value to hold.
    static const bool loaded = (loadFaceIfMissing(), true);
    Q_UNUSED(loaded);
    QFont font(kFamily, 8);
#endif
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace brovin
