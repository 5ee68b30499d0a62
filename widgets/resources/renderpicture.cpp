// Renders one of the program's SVG pictures into the PNG that is shipped beside it, or into
// raw RGBA bytes (out.rgba: width x height pixels, 4 bytes each, rows top to bottom):
//   brovin_render_picture in.svg out.png|out.rgba width height
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s in.svg out.png width height\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt(),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!out.endsWith(QLatin1String(".rgba")))
        return image.save(out) ? 0 : 1;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < rgba.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    return file.error() == QFile::NoError ? 0 : 1;
}
