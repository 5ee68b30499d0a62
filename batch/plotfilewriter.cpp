/*
 * Writes one plot file per series. The name is taken first and the contents are made in memory;
 * only non-empty contents go through a QSaveFile. A drawing or write failure leaves any earlier
 * file untouched and comes back as a message.
 */
#include "plotfilewriter.h"

#include "plotfile.h"

#include <QSaveFile>

namespace brovin::batch {

namespace {

// The format's name serves as the file extension handed to PlotFileNames.
QString extensionOf(PlotFormat format)
{
    const std::string_view name = nameOf(format);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

PlotFileWriter::PlotFileWriter(const QDir& directory, int year, PlotFormat format)
    : directory_(directory), year_(year), format_(format), names_(extensionOf(format))
{
}

std::optional<std::string> PlotFileWriter::write(const Series& series,
                                                 const Calculation& calculation)
{
    const QString path = directory_.filePath(names_.take(series.name()));
    const QByteArray contents = plotFile(format_, series, calculation, year_);
    // An empty array means the format could not be made, for example SVG in a build without Qt
    // Svg.
    if (contents.isEmpty())
        return (path + QStringLiteral(": the plot could not be drawn")).toStdString();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(contents);
        if (file.commit())
            return std::nullopt;
    }
    return (path + QStringLiteral(": the plot could not be written: ") + file.errorString())
        .toStdString();
}

} // namespace brovin::batch
