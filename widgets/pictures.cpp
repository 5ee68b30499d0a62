#include "pictures.h"

#include <QImage>
#include <QResource>

namespace brovin {

QPixmap loadPicture(const Picture& picture)
{
    const QByteArray bytes = QResource(picture.resource).uncompressedData();
    const int width = picture.size.width();
    const int height = picture.size.height();
    if (bytes.size() != qsizetype(width) * height * 4)
        return {};
    const QImage view(reinterpret_cast<const uchar*>(bytes.constData()), width, height, width * 4,
                      QImage::Format_RGBA8888);
    // The conversion copies the pixels out of the buffer that goes away on return.
    return QPixmap::fromImage(view.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace brovin
