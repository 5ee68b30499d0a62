#include "programfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace brovin {

namespace {

const QString kFamily = QStringLiteral("Liberation Sans");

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

} // namespace

QFont programFont()
{
    static const bool loaded = (loadFaceIfMissing(), true);
    Q_UNUSED(loaded);
    QFont font(kFamily, 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace brovin
