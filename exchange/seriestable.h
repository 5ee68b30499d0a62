#pragma once

// The series and its results as a table for the clipboard: text/plain with tabs between the
// cells, as spreadsheets read it, and text/html with the same rows, for word processors. A
// header row, one row per assessment (number, date, severity, rate), then the loss, the area,
// the mean rate and the period, each on a row of its own after its label.

#include <QString>
#include <QStringList>

namespace brovin {

// The texts as the window shows them.
struct SeriesTexts
{
    QStringList numbers;
    QStringList dates;
    QStringList severities;
    QStringList rates;
    QString loss;
    QString area;
    QString meanRate;
    QString period;
};

[[nodiscard]] QString tableText(const SeriesTexts& series);
[[nodiscard]] QString tableHtml(const SeriesTexts& series);

} // namespace brovin
