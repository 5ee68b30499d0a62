/*
 * Builds the clipboard table as one list of rows and renders the same rows twice: as tab-separated
 * text and as an HTML table whose first row uses header cells.
 */
#include "seriestable.h"

#include "delimitedtext.h"
#include "seriescells.h"

#include <QList>

namespace brovin {

namespace {

using Row = QStringList;

const Row kHeader{QStringLiteral("Учет"), QStringLiteral("Дата"), QStringLiteral("Пораженность, %"),
                  QStringLiteral("Скорость развития")};

// A row not entered yet shows nothing; a spreadsheet should get an empty cell, not a blank.
QString shown(const QString& text)
{
    return text == kBlankEntry ? QString() : text;
}

QList<Row> rowsOf(const SeriesTexts& series)
{
    QList<Row> rows{kHeader};
    // Rows follow numbers; a shorter dates, severities or rates list gives empty cells through
    // value(k).
    for (qsizetype k = 0; k < series.numbers.size(); ++k) {
        rows.append(Row{series.numbers.at(k), shown(series.dates.value(k)),
                        shown(series.severities.value(k)), shown(series.rates.value(k))});
    }
    // The four result rows hold two cells each, a label and its value, so they are shorter than
    // the four-column rows above.
    rows.append(Row{QStringLiteral("Потери урожая, %"), series.loss});
    rows.append(Row{QStringLiteral("Площадь под кривой развития болезни"), series.area});
    rows.append(
        Row{QStringLiteral("Средняя скорость развития по Ван дер Планку"), series.meanRate});
    rows.append(Row{QStringLiteral("Период клубнеобразования, дни"), series.period});
    return rows;
}

} // namespace

QString tableText(const SeriesTexts& series)
{
    QString text;
    for (const Row& row : rowsOf(series)) {
        QStringList cells;
        for (const QString& cell : row)
            cells.append(quotedCell(cell, u'\t'));
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QString tableHtml(const SeriesTexts& series)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<table "
                                  "border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    bool header = true;
    for (const Row& row : rowsOf(series)) {
        const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += u'<' + tag + u'>' + cell.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
        html += QStringLiteral("</tr>\n");
        header = false;
    }
    return html + QStringLiteral("</table>\n</body></html>\n");
}

} // namespace brovin
