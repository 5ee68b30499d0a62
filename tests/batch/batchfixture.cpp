/*
 * Drives the batch calculator inside the test process. write puts the input text into the
 * fixture's temporary folder. run calls runBatch with two sinks that append standard output and
 * standard error to strings, and makes a PlotFolder only when a plot directory is given. runText
 * and runArguments both write input.csv, replacing any earlier copy, before they call run. rows
 * strips the header and the final empty piece from the captured output.
 */
#include "batchfixture.h"

#include "plotfolder.h"
#include "progressplot.h"

#include <QFile>

#include <optional>
#include <string>
#include <vector>

// The path is returned whether or not the file could be opened and written.
QString BatchFixture::write(const QString& name, const QByteArray& text)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

BatchFixture::Run BatchFixture::run(brovin::batch::Options options) const
{
    std::string out;
    std::string err;
    Run result;
    // The PlotFolder lives until runBatch returns. runBatch receives null when no plot directory
    // is set.
    std::optional<brovin::batch::PlotFolder> plots;
    if (options.plotDirectory)
        plots.emplace(*options.plotDirectory, options.plot);
    result.status = brovin::batch::runBatch(
        options, [&out](std::string_view text) { out += text; },
        [&err](std::string_view text) { err += text; }, plots ? &*plots : nullptr);
    result.out = QString::fromStdString(out);
    result.err = QString::fromStdString(err);
    return result;
}

BatchFixture::Run BatchFixture::runText(const QByteArray& text, bool precise)
{
    brovin::batch::Options options;
    options.settings.year = kYear;
    options.settings.precise = precise;
    options.files.push_back(write(QStringLiteral("input.csv"), text).toStdString());
    return run(options);
}

// The file path goes last, after the arguments, as it would on a command line. If the options
// cannot be read, nothing runs: the result has status kUnusable, empty output, and the problem as
// its error text.
BatchFixture::Run BatchFixture::runArguments(const QStringList& arguments, const QByteArray& text)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    texts.push_back(write(QStringLiteral("input.csv"), text).toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const brovin::batch::OptionsReading reading =
        brovin::batch::readOptions(views, kYear, brovin::batch::availablePlotFormats());
    if (!reading.problem.empty())
        return {brovin::batch::kUnusable, QString(), QString::fromStdString(reading.problem)};
    return run(reading.options);
}

// For output "h\nr1\nr2\n", split gives h, r1, r2 and an empty last piece. The empty piece is
// dropped, then the header, which leaves r1 and r2. Empty output stays empty.
QStringList BatchFixture::rows(const Run& run)
{
    QStringList lines = run.out.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}
