#include "svgplotwriter.h"

#include "svgplot.h"

#include <QSaveFile>

namespace brovin::batch {

SvgPlotWriter::SvgPlotWriter(const QDir& directory, int year) : directory_(directory), year_(year)
{
}

std::optional<std::string> SvgPlotWriter::write(const Series& series,
                                                const Calculation& calculation)
{
    const QString path = directory_.filePath(names_.take(series.name()));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(svgPlot(series, calculation, year_));
        if (file.commit())
            return std::nullopt;
    }
    return (path + QStringLiteral(": the plot could not be written: ") + file.errorString())
        .toStdString();
}

} // namespace brovin::batch
