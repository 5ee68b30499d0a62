/*
 * Writes plot files into one folder. prepare makes the folder and any parents; a folder that
 * already exists is fine. write takes a name, draws the plot in memory and saves it through
 * QSaveFile. Problems come back as text, and nullopt means success.
 */
#include "plotfolder.h"

#include "progressplot.h"

#include <QSaveFile>

namespace brovin::batch {

PlotFolder::PlotFolder(const std::string& folder, const PlotSettings& settings)
    : m_folder(folder), m_directory(QString::fromStdString(folder)), m_settings(settings),
      m_names(QString::fromUtf8(formatName(settings.format).data(),
                                static_cast<qsizetype>(formatName(settings.format).size())))
{
}

std::optional<std::string> PlotFolder::prepare()
{
    if (!QDir().mkpath(m_directory.path()))
        return m_folder + ": the plot folder cannot be made";
    return std::nullopt;
}

std::optional<std::string> PlotFolder::write(const Series& series, const SeriesResult& result)
{
    // The name is taken before drawing, so a series whose plot fails still uses up its name.
    const QString path = m_directory.filePath(m_names.take(series.name()));
    const QByteArray contents = drawPlot(series, result.calculation, result.period, m_settings);
    // An empty result from drawPlot means the drawing failed.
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
