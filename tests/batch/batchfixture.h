#pragma once

#include "batchrun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs brovin-calc through the library on files written into a temporary folder, catching
// what it writes to standard output and standard error.
class BatchFixture
{
public:
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };

    static constexpr int kYear = 2025; // a common year

    // Writes a file into the temporary folder and gives its path.
    QString write(const QString& name, const QByteArray& text);
    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }

    Run run(brovin::batch::Options options) const;
    // Runs one file with this text and otherwise default options (year kYear).
    Run runText(const QByteArray& text, bool precise = false);
    // Runs one file with this text and the options of a command line (year kYear unless the
    // arguments say otherwise); status 2 and the reason when the arguments cannot be read.
    Run runArguments(const QStringList& arguments, const QByteArray& text);

    // The output rows of a run, without the header.
    static QStringList rows(const Run& run);

private:
    QTemporaryDir m_dir;
};
