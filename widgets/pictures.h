#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace brovin {

// The program's own pictures. They are drawn as SVG in resources/ and installed as PNG; the
// program reads raw RGBA copies of them (resources/render.sh makes all three), because
// decoding a PNG at start-up costs the PNG library's memory, and a plain QPixmap(path) would
// first ask every image-format plugin (SVG, JPEG, ...) to read it, loading them all.
struct Picture
{
    QString resource;
    QSize size;
};
inline const Picture kIconPicture{QStringLiteral(":/brovin-64.rgba"), QSize(64, 64)};
inline const Picture kUmbrellaPicture{QStringLiteral(":/umbrella.rgba"), QSize(40, 42)};

// The picture, or a null pixmap when its resource is missing or of the wrong size.
[[nodiscard]] QPixmap loadPicture(const Picture& picture);

} // namespace brovin
