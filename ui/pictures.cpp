/*
 * Reads a picture with the PNG reader alone, skipping format detection.
 */
#include "pictures.h"

#include <QImageReader>

QPixmap loadPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
