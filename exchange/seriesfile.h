#pragma once

// One assessment series as a CSV file in brovin-calc's format, so that the window and
// brovin-calc share files: UTF-8, a header row naming the columns series, date, severity and
// period, then one row per assessment, the period on the series' first row.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace brovin {

struct SeriesFile
{
    QString name;
    // What the rows of sTx and sX hold: the texts as written, the blank entry for an empty
    // cell, and "0.01" for a severity of 0, as the prompts store them.
    QStringList dates;
    QStringList severities;
    QString period; // the first row's period as written; null when the file gives none
    bool moreSeries = false;
};

struct SeriesFileReading
{
    std::optional<SeriesFile> series; // the file's first series
    QStringList problems;             // why there is none, one line each
};

// The most bytes a file may have: far beyond 32767 assessments, well within memory.
inline constexpr qint64 kLargestSeriesFile = 64 * 1024 * 1024;

// A file of one series named name: every row's date and severity as the lists hold them (the
// blank entry written as an empty cell), the period on the first row.
[[nodiscard]] QByteArray seriesFileText(const QString& name, const QStringList& dates,
                                        const QStringList& severities, const QString& period);

// Reads the first series of a file in brovin-calc's format (columns in any order, their
// names in any case, other columns ignored). Every date and severity of that series passes
// the prompts' checks, or the problems name each one that does not.
[[nodiscard]] SeriesFileReading readSeriesFile(const QByteArray& bytes, int currentYear);

} // namespace brovin
