/*
 * Turns a plot into file contents in memory. SVG comes from svgPlot when the build has Qt Svg; PNG
 * and PDF are drawn by drawPlot into a QBuffer. Each format returns an empty array when it cannot
 * be made, and callers take that as the failure signal.
 */
#include "plotfile.h"

#include "plotdrawing.h"
#ifdef BROVIN_HAVE_SVG
#include "svgplot.h"
#endif

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace brovin::batch {

namespace {

constexpr int kDotsPerInch = 96;

QByteArray pngPlot(const Series& series, const Calculation& calculation, int year)
{
    QImage image(kPlotSize, QImage::Format_RGB32);
    // 96 dots per inch, so that viewers show it at the size it was drawn for.
    const int dotsPerMetre = qRound(kDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Stores the cleaned series name as a text entry in the PNG.
    image.setText(QStringLiteral("Title"), plotTitle(series));
    QPainter painter(&image);
    drawPlot(painter, series, calculation, year);
    // Ending the painter before saving makes sure all drawing has reached the image.
    painter.end();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return buffer.data();
}

QByteArray pdfPlot(const Series& series, const Calculation& calculation, int year)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(plotTitle(series));
        writer.setCreator(QStringLiteral("brovin-calc"));
        writer.setResolution(kDotsPerInch);
        // One page exactly the plot's size: 800 x 500 pixels at 96 dots per inch.
        writer.setPageSize(QPageSize(QSizeF(kPlotSize) * 72.0 / kDotsPerInch, QPageSize::Point,
                                     QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        // The painter is inactive when the PDF device cannot be opened, and then no partial file
        // is returned.
        if (!painter.isActive())
            return {};
        drawPlot(painter, series, calculation, year);
    } // the writer finishes the file when it goes
    return buffer.data();
}

} // namespace

QByteArray plotFile(PlotFormat format, const Series& series, const Calculation& calculation,
                    int year)
{
    switch (format) {
    case PlotFormat::Svg:
#ifdef BROVIN_HAVE_SVG
        return svgPlot(series, calculation, year);
#else
        // Without Qt Svg this returns an empty array, which the writer reports as a plot that
        // could not be drawn.
        return {};
#endif
    case PlotFormat::Png:
        return pngPlot(series, calculation, year);
    case PlotFormat::Pdf:
        return pdfPlot(series, calculation, year);
    }
    return {};
}

} // namespace brovin::batch
