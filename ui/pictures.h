#pragma once

#include <QPixmap>
#include <QString>

// The program's own pictures, shipped as PNG resources.
inline const QString kIconPicture = QStringLiteral(":/brovin-64.png");   // 64 x 64, window icon
inline const QString kUmbrellaPicture = QStringLiteral(":/umbrella.png"); // 40 x 42, Picture2

// Reads one of them with Qt's own PNG reader. A plain QPixmap(path) first asks every
// image-format plugin (SVG, JPEG, ...) whether it can read the file, which loads them all and
// costs start-up time and memory for nothing.
[[nodiscard]] QPixmap loadPicture(const QString& path);
