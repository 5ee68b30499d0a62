/*
 * Turns series names into plot file names. stemOf reduces a name to letters, digits, "-" and "_".
 * take adds the extension, and a number, until the name compared in lower case is new to this
 * object. Each call records its result, so the order of the calls decides which series gets the
 * plain name.
 */
#include "plotfilenames.h"

namespace brovin::batch {

namespace {

constexpr qsizetype kLongestStem = 60; // characters, well within any file system's limit

QString stemOf(std::string_view seriesName)
{
    const QString name =
        QString::fromUtf8(seriesName.data(), static_cast<qsizetype>(seriesName.size()));
    QString stem;
    bool lastWasFill = true; // no "_" at the start
    // A run of other characters gives one "_", and there is none at the start: "  Field 3 / A"
    // becomes "Field_3_A".
    for (const char32_t c : name.toUcs4()) {
        if (stem.size() >= kLongestStem)
            break;
        if (QChar::isLetterOrNumber(c) || c == U'-' || c == U'_') {
            stem += QString::fromUcs4(&c, 1);
            lastWasFill = false;
        } else if (!lastWasFill) {
            stem += u'_';
            lastWasFill = true;
        }
    }
    while (stem.endsWith(u'_'))
        stem.chop(1);
    // "-" first would read as an option on a command line.
    while (stem.startsWith(u'-'))
        stem.remove(0, 1);
    return stem.isEmpty() ? QStringLiteral("series") : stem;
}

} // namespace

QString PlotFileNames::take(std::string_view seriesName)
{
    const QString stem = stemOf(seriesName);
    const QString extension = u'.' + m_extension;
    QString name = stem + extension;
    // For example, "Plot A" then "plot a" give "Plot_A.svg" and "plot_a-2.svg".
    for (int n = 2; m_taken.contains(name.toLower()); ++n)
        name = stem + u'-' + QString::number(n) + extension;
    m_taken.insert(name.toLower());
    return name;
}

} // namespace brovin::batch
