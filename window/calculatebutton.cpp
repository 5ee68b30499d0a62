/*
 * Carries one calculate click from the controls to the model and back: the texts are read as
 * standard strings, calculate gets them with the year, and the rates, then either a message or the
 * results, are written back formatted with the system's decimal separator.
 */
#include "calculatebutton.h"

#include "calculation.h"
#include "conversions.h"
#include "format.h"
#include "prompts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <string>
#include <vector>

namespace brovin {

namespace {

std::vector<std::string> rowTexts(const QListWidget& list)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list.count()));
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

} // namespace

void showCalculation(const CalculationControls& controls, Prompts& prompts, int currentYear)
{
    const std::int64_t count = wholeNumber(controls.sNx->text().toStdString());
    const auto period = static_cast<double>(wholeNumber(controls.sQ->text().toStdString()));
    const Calculation result =
        calculate(count, period, rowTexts(*controls.sTx), rowTexts(*controls.sX), currentYear);

    // The separator of the user's regional settings stands for the patterns' point.
    const std::string point = QLocale::system().decimalPoint().toStdString();
    const auto text = [&point](double value, Pattern pattern) {
        return QString::fromStdString(formatNumber(value, pattern, point));
    };

    // Rates go into sR's existing rows by index; a rate without a row is dropped, and rows beyond
    // the last rate keep their old text.
    for (std::size_t k = 0; k < result.rates.size(); ++k) {
        if (QListWidgetItem* row = controls.sR->item(static_cast<int>(k)))
            row->setText(text(result.rates[k], Pattern::Rate));
    }

    if (const auto message = messageFor(result)) {
        prompts.tell(QString::fromStdString(*message));
        return;
    }
    // Without a message, any outcome but Completed also returns, writing nothing more.
    if (result.outcome != Outcome::Completed)
        return;
    if (result.loss)
        controls.sPoter->setText(text(*result.loss, Pattern::Loss));
    controls.sW->setText(text(result.area, Pattern::Area));
    controls.rSR->setText(result.meanRate ? text(*result.meanRate, Pattern::Rate) : QString());
}

} // namespace brovin
