/*
 * Checks, after each event, what must hold in the main window's widgets and in the EntryModel,
 * both held by reference. Each check reads the widgets directly and returns a description of the
 * first problem it finds, or the empty text. all() runs the period, list and result checks in turn
 * and then counts open About boxes. rebuiltLists is kept apart for use right after a rebuild.
 */
#include "windowchecks.h"

#include "conversions.h"
#include "exchangereader.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>

namespace brovin {

namespace {

// The text each sR row holds when it has no result.
const QString kBlank = QStringLiteral(" ");

// A missing row reads as the empty text, so a short list shows up as a mismatch instead of a null
// dereference.
QString rowText(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item ? item->text() : QString();
}

} // namespace

WindowChecks::WindowChecks(const MainWindow& window, const EntryModel& model)
    : m_window(window), m_model(model)
{
}

QString WindowChecks::all() const
{
    // The braced list calls all three checks before the loop starts, so each of them runs every
    // time, and the first nonempty problem is returned.
    for (const QString& problem : {period(), lists(), results()}) {
        if (!problem.isEmpty())
            return problem;
    }
    if (aboutBoxes() > 1)
        return QStringLiteral("%1 About boxes open").arg(aboutBoxes());
    return QString();
}

QString WindowChecks::period() const
{
    // One to three digits with no leading zero, sign or blank, then at most 120: "121" matches the
    // pattern but fails the bound, "007" fails the pattern.
    static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,2}$"));
    const QString text = m_window.sQ->text();
    if (!digits.match(text).hasMatch() || text.toInt() > 120)
        return QStringLiteral("sQ reads %1").arg(shown(text));
    return QString();
}

QString WindowChecks::lists() const
{
    const std::int64_t count = wholeNumber(m_window.sNx->text().toStdString());
    // A count outside 1 to kLargestCount means no rows: "40000" reads as 40000 and gives 0.
    const int rows = count >= 1 && count <= EntryModel::kLargestCount ? static_cast<int>(count) : 0;
    for (const QListWidget* list : {m_window.sNuch, m_window.sTx, m_window.sX, m_window.sR}) {
        if (list->count() != rows)
            return QStringLiteral("%1 has %2 rows, sNx %3 reads %4")
                .arg(list->objectName())
                .arg(list->count())
                .arg(shown(m_window.sNx->text()))
                .arg(count);
    }
    // The user reads a row across the lists: they must keep one row height.
    if (rows > 0) {
        // Row 0 of sNuch sets the height that the other three lists must match.
        const int height = m_window.sNuch->visualItemRect(m_window.sNuch->item(0)).height();
        for (const QListWidget* list : {m_window.sTx, m_window.sX, m_window.sR}) {
            if (list->visualItemRect(list->item(0)).height() != height)
                return QStringLiteral("the rows of %1 are %2 pixels high, those of sNuch %3")
                    .arg(list->objectName())
                    .arg(list->visualItemRect(list->item(0)).height())
                    .arg(height);
        }
    }
    // The model must have as many dates as the lists have rows.
    if (m_model.dates().size() != rows)
        return QStringLiteral("the count changed without a change of sNx's text");
    for (int k = 0; k < rows; ++k) {
        // Row k of sNuch must read k + 1, so row 0 reads "1".
        if (rowText(m_window.sNuch, k) != QString::number(k + 1))
            return QStringLiteral("sNuch row %1 holds %2")
                .arg(k)
                .arg(shown(rowText(m_window.sNuch, k)));
        if (rowText(m_window.sTx, k) != m_model.dates().at(k))
            return QStringLiteral("sTx row %1 holds %2, expected %3")
                .arg(k)
                .arg(shown(rowText(m_window.sTx, k)), shown(m_model.dates().at(k)));
        if (rowText(m_window.sX, k) != m_model.severities().at(k))
            return QStringLiteral("sX row %1 holds %2, expected %3")
                .arg(k)
                .arg(shown(rowText(m_window.sX, k)), shown(m_model.severities().at(k)));
    }
    return QString();
}

QString WindowChecks::results() const
{
    // The decimal point comes from the system locale and is escaped for the pattern. In a '.'
    // locale, pattern(3) accepts "0.123" but not "nan", "inf" or "-0.000", since no sign is
    // allowed.
    const QString point = QRegularExpression::escape(QLocale::system().decimalPoint());
    const auto pattern = [&point](int decimals) {
        return QRegularExpression(QStringLiteral("^[0-9]+%1[0-9]{%2}$").arg(point).arg(decimals));
    };
    // These statics are built on the first call with the locale of that moment.
    static const QRegularExpression rate = pattern(3);
    static const QRegularExpression area = pattern(1);
    static const QRegularExpression loss = pattern(2);
    // An empty label passes; sR rows must instead be the blank or match the pattern.
    const auto wrong = [](const QString& text, const QRegularExpression& format) {
        return !text.isEmpty() && !format.match(text).hasMatch();
    };
    if (wrong(m_window.sPoter->text(), loss))
        return QStringLiteral("sPoter shows %1").arg(shown(m_window.sPoter->text()));
    if (wrong(m_window.sW->text(), area))
        return QStringLiteral("sW shows %1").arg(shown(m_window.sW->text()));
    if (wrong(m_window.rSR->text(), rate))
        return QStringLiteral("rSR shows %1").arg(shown(m_window.rSR->text()));
    for (int k = 0; k < m_window.sR->count(); ++k) {
        const QString text = rowText(m_window.sR, k);
        if (text != kBlank && !rate.match(text).hasMatch())
            return QStringLiteral("sR row %1 shows %2").arg(k).arg(shown(text));
    }
    return QString();
}

QString WindowChecks::rebuiltLists() const
{
    // After a rebuild every sR row must be exactly the single blank.
    for (int k = 0; k < m_window.sR->count(); ++k) {
        if (rowText(m_window.sR, k) != kBlank)
            return QStringLiteral("sR row %1 holds %2 after the rebuild")
                .arg(k)
                .arg(shown(rowText(m_window.sR, k)));
    }
    return QString();
}

int WindowChecks::aboutBoxes()
{
    int open = 0;
    // Each visible top-level widget named "AboutBox" adds the bool as 0 or 1.
    for (const QWidget* window : QApplication::topLevelWidgets())
        open += window->objectName() == QStringLiteral("AboutBox") && window->isVisible();
    return open;
}

} // namespace brovin
