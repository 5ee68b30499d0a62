#pragma once

#include <QSet>
#include <QString>

#include <string_view>

namespace brovin::batch {

// File names for the plots of one run, made from the series names: letters, digits, "-" and
// "_" are kept, every other character becomes "_", so no name can leave the plot folder or
// be hidden. Two series whose names give the same file name (also when they differ only in
// case) get "-2", "-3"... so that no plot overwrites another one of the same run.
class PlotFileNames
{
public:
    // extension: of every file name, without the dot ("svg").
    explicit PlotFileNames(QString extension) : m_extension(std::move(extension)) {}

    // The file name, with the extension, for the next plot of a series of this name.
    [[nodiscard]] QString take(std::string_view seriesName);

private:
    QString m_extension;
    QSet<QString> m_taken; // in lower case
};

} // namespace brovin::batch
