/*
 * Makes the plot folder once, then writes each series' SVG picture into it under a name from
 * PlotFileNames, returning a message rather than failing silently when the folder or a file cannot
 * be made.
 */
#include "svgplotwriter.h"

#include "svgplot.h"

#include <QSaveFile>

namespace brovin::batch {

SvgPlotWriter::SvgPlotWriter(const std::string& folder, int year)
    : m_folder(folder), m_directory(QString::fromStdString(folder)), m_year(year)
{
}

std::optional<std::string> SvgPlotWriter::prepare()
{
    // mkpath also succeeds when the folder already exists, so an existing plot folder is no error.
    if (!QDir().mkpath(m_directory.path()))
        return m_folder + ": the plot folder cannot be made";
    return std::nullopt;
}

std::optional<std::string> SvgPlotWriter::write(const Series& series,
                                                const Calculation& calculation)
{
    const QString path = m_directory.filePath(m_names.take(series.name()));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(svgPlot(series, calculation, m_year));
        // Without a successful commit the QSaveFile discards its temporary file, so any earlier
        // plot of that name stays as it was.
        if (file.commit())
            return std::nullopt;
    }
    return (path + QStringLiteral(": the plot could not be written: ") + file.errorString())
        .toStdString();
}

} // namespace brovin::batch
