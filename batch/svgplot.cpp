#include "svgplot.h"

#include "plotdrawing.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace brovin::batch {

QByteArray svgPlot(const Series& series, const Calculation& calculation, int year)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kPlotSize);
    generator.setViewBox(QRect(QPoint(0, 0), kPlotSize));
    generator.setResolution(96); // so that a viewer shows it 800 pixels wide
    // The generator writes the title as it is, without escaping markup characters.
    generator.setTitle(plotTitle(series).toHtmlEscaped());
    generator.setDescription(QStringLiteral("Кривая развития болезни"));

    QPainter painter(&generator);
    drawPlot(painter, series, calculation, year);
    painter.end();
    return buffer.data();
}

} // namespace brovin::batch
