/*
 * Turns the command line into an Options value and builds the help text. readOptions walks the
 * arguments once from left to right: file names and the plain flags are taken as they come, and
 * each option with a value takes it either after "=" or from the next argument. The first argument
 * that cannot be used ends the walk, and its reason goes into OptionsReading.problem. helpText
 * puts the --plot-format line, built from the formats it is given, between two fixed parts, so
 * that the help names the same formats readOptions accepts.
 */
#include "options.h"

#include "periodrule.h"
#include "textencoding.h"

#include <algorithm>
#include <charconv>

namespace brovin::batch {

namespace {

// The help up to the --plot option; helpText adds the --plot-format line right after it, so this
// part must end at the end of a line.
constexpr std::string_view kHelpStart =
    R"(Usage: brovin-calc [OPTION]... [FILE]...
Computes the Van der Plank rates, their mean, the area under the disease progress curve and
the yield loss of every assessment series in CSV files (standard input when there is no FILE
or FILE is -), as the Brovin calculator does, and writes one CSV row per series.
Рассчитывает скорости развития по Ван дер Планку, их среднее, площадь под кривой развития
болезни и потери урожая для каждой серии учетов из файлов CSV, как калькулятор Brovin.

Input: CSV whose first line names the columns series, date and severity in any order, in
English or Russian (серия, участок or поле; дата; пораженность or поражение), in any case; a
period (период) column is optional and other columns are ignored. Fields are separated by ",",
";" or tab, found from the first line; in a ";" or tab file "," is a decimal mark as well as
".". UTF-8 (with or without a byte order mark), UTF-16 with a byte order mark, or the encoding
named with --encoding. Dates: 12.6, 12.6.2024 or 2024-06-12; severities in percent from 0 to
100 ("%" after them allowed). Rows are grouped by series name, series in the order first seen,
rows in file order. A series' period is the first one its rows give, else --period.
Date, severity and period cells are read whole: anything after the value makes the series
invalid-input. Empty date or severity cells are missing assessments. As in the program, a
severity of 0 counts as 0.01, and in each pair of neighbouring assessments an earlier 100 counts
as 99.7, a later 100 as 99.8, and a later severity equal to the earlier one is raised by 0.01.

Output: series,assessments,status,area,mean_rate,loss,rates,message,audpc,raudpc,audps
status is completed, incomplete, date-error, order-error, too-few-assessments or invalid-input;
area in days, audpc and audps in %·days on the severities as given, raudpc = audpc / (100 ×
the days from the first to the last assessment).

Options:
  --period Q            tuber-formation period in days (1 to 120) for series without one; 52
                        период клубнеобразования в днях (от 1 до 120) для серий без своего; 52
  --year Y              year of dates written without one; default: the current year
                        год для дат, записанных без года; по умолчанию текущий год
  --precise             write numbers with all their digits instead of the program's patterns
                        выводить числа со всеми знаками вместо форматов программы
  --delimiter SEP       field separator: "," ";" or tab; default: found from the first line
                        разделитель полей: "," ";" или tab; по умолчанию по первой строке
  --decimal-comma       "," is a decimal mark also in files separated by ","
                        запятая — десятичный знак и в файлах с разделителем ","
  --encoding NAME       encoding of files without a byte order mark, e.g. windows-1251
                        кодировка файлов без метки порядка байтов, например windows-1251
  --columns LIST        other column names: series=NAME,date=NAME,severity=NAME,period=NAME
                        другие имена столбцов: series=ИМЯ,date=ИМЯ,severity=ИМЯ,period=ИМЯ
  --plot DIR            write a plot of every completed series into the folder DIR
                        сохранить график каждой рассчитанной серии в папку DIR
)";

// The rest of the help, from the option after --plot-format to the exit statuses.
constexpr std::string_view kHelpEnd =
    R"(  --plot-language L     language of the plots' texts: ru or en; default ru
                        язык надписей графиков: ru или en; по умолчанию ru
  --plot-scale S        y axis: fixed (0 to 100 %) or auto (to the highest severity); fixed
                        ось пораженности: fixed (от 0 до 100 %) или auto (до наибольшей); fixed
  --version             show the version and exit
                        показать версию и выйти
  -h, --help            show this help and exit
                        показать эту справку и выйти

Exit status: 0 when every series completed; 1 when some line could not be read or some plot
not written (reported on standard error); 2 when the input cannot be used at all (nothing is
written); 3 when every line was read but some series did not complete.
)";

// "svg, png and pdf"
std::string formatList(std::span<const PlotFormat> formats, std::string_view lastJoin)
{
    // Joins the names with ", ", using lastJoin before the last one: {svg, png, pdf} with " and "
    // gives "svg, png and pdf", two formats give "svg and png", one gives "svg", and none gives an
    // empty text.
    std::string text;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            text += i + 1 == formats.size() ? lastJoin : ", ";
        text += formatName(formats[i]);
    }
    return text;
}

// A whole number written in plain digits, within [low, high].
std::optional<int> wholeNumberIn(std::string_view text, int low, int high)
{
    int value = 0;
    // from_chars does not skip spaces or take "+", and a value too large for an int is an error,
    // so " 52", "+52" and "99999999999" are all refused. The end check refuses trailing text such
    // as "52d", and an empty text is refused because nothing is parsed.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-') ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

// series=plot,date=day,...: the problem, or empty when the list is read.
std::string readColumnNames(std::string_view list, ColumnNames& names)
{
    // Every problem starts with the whole list as it was given, so the user sees which option was
    // wrong.
    const std::string start = "--columns " + std::string(list) + ": ";
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        // A trailing comma leaves an empty list and ends the loop, so "date=day," is accepted. An
        // empty item inside, as in "a=b,,c=d", has no "=" and is refused.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const auto equals = item.find('=');
        // When there is no "=", the whole item is looked up as the column, but the item is refused
        // by the check below anyway.
        const auto column = columnNamed(item.substr(0, equals));
        if (equals == std::string_view::npos || !column)
            return start + "write column=name, the columns being series, date, severity and "
                           "period";
        const std::string_view name = item.substr(equals + 1);
        if (name.empty())
            return start + "the name of the " + std::string(columnName(*column)) +
                   " column is empty";
        // The slot is indexed by the column's enum value, so a column named twice is refused,
        // whether within one list or across two --columns options.
        auto& given = names.given[static_cast<std::size_t>(*column)];
        if (given)
            return start + "the " + std::string(columnName(*column)) + " column is named twice";
        given = std::string(name);
    }
    return {};
}

} // namespace

std::string helpText(std::span<const PlotFormat> formats)
{
    std::string text(kHelpStart);
    const std::string names = formatList(formats, " or ");
    // The first format is the default; with no formats the help shows an empty default.
    const std::string first = formats.empty() ? std::string() : std::string(formatName(formats[0]));
    text += "  --plot-format F       plot file format: " + names + "; default " + first + "\n";
    text += "                        формат файлов графиков: " + formatList(formats, " или ") +
            "; по умолчанию " + first + "\n";
    text += kHelpEnd;
    return text;
}

OptionsReading readOptions(std::span<const std::string_view> arguments, int currentYear,
                           std::span<const PlotFormat> formats)
{
    OptionsReading reading;
    Options& options = reading.options;
    // The current year is set before the loop so that a --year argument can replace it; the first
    // format is the default for the same reason.
    options.settings.year = currentYear;
    if (!formats.empty())
        options.plot.format = formats.front();
    // Stores the reason and returns the reading, so parsing stops at the first problem. The
    // options read so far come with it, and callers must check problem first.
    const auto fail = [&](std::string problem) {
        reading.problem = std::move(problem);
        return reading;
    };

    static constexpr std::string_view kWithValue[] = {
        "--period",  "--year",        "--plot",          "--delimiter",  "--encoding",
        "--columns", "--plot-format", "--plot-language", "--plot-scale",
    };
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Once "--" has been seen, every argument is a file, even "-h". A lone "-" names standard
        // input.
        if (onlyFiles || argument == "-" || !argument.starts_with('-')) {
            options.files.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            // Help and version only set flags and parsing goes on, so a bad option later on still
            // fails.
            options.help = true;
            continue;
        }
        if (argument == "--version") {
            options.version = true;
            continue;
        }
        if (argument == "--precise") {
            options.settings.precise = true;
            continue;
        }
        if (argument == "--decimal-comma") {
            options.reading.decimalComma = true;
            continue;
        }
        // The options with a value: "--name value" or "--name=value".
        std::string_view name = argument;
        std::optional<std::string_view> value;
        // The split is at the first "=": "--period=52" gives "--period" and "52". A flag written
        // this way, such as "--precise=1", is not a value option and is reported as unknown.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (std::find(std::begin(kWithValue), std::end(kWithValue), name) == std::end(kWithValue))
            return fail("unknown option " + std::string(argument));
        if (!value) {
            // The next argument is taken even when it starts with "-", so "--plot -h" names a
            // folder "-h". Only the last argument can lack a value.
            if (i + 1 == arguments.size())
                return fail("the option " + std::string(name) + " needs a value");
            value = arguments[++i];
        }
        // The reason starts with the option and value as given, as in "--year 0: ".
        const std::string given = std::string(name) + " " + std::string(*value) + ": ";
        if (name == "--period") {
            // The accepted range comes from kLongestPeriod, while the message gives 120, so the
            // two must stay the same.
            const auto period = wholeNumberIn(*value, 1, kLongestPeriod);
            if (!period)
                return fail(given + "the period must be a whole number of days from 1 to 120");
            options.settings.defaultPeriod = *period;
        } else if (name == "--year") {
            const auto year = wholeNumberIn(*value, 1, 9999);
            if (!year)
                return fail(given + "the year must be from 1 to 9999");
            options.settings.year = *year;
        } else if (name == "--plot") {
            if (value->empty())
                return fail("--plot needs the name of a folder");
            options.plotDirectory = std::string(*value);
        } else if (name == "--delimiter") {
            // Besides the word "tab", a real tab character is accepted as the value.
            if (*value == "," || *value == ";")
                options.reading.delimiter = value->front();
            else if (*value == "tab" || *value == "\t")
                options.reading.delimiter = '\t';
            else
                return fail(given + "the field separator is \",\", \";\" or tab");
        } else if (name == "--encoding") {
            if (!isKnownEncoding(*value))
                return fail(given + "this system knows no encoding of that name");
            options.reading.encoding = std::string(*value);
        } else if (name == "--columns") {
            if (std::string problem = readColumnNames(*value, options.reading.columns);
                !problem.empty())
                return fail(std::move(problem));
        } else if (name == "--plot-format") {
            // Only the formats passed in are accepted, matched by their exact lower-case names.
            const auto format = std::find_if(formats.begin(), formats.end(),
                                             [&](PlotFormat f) { return formatName(f) == *value; });
            if (format == formats.end())
                return fail(given + "the plot formats are " + formatList(formats, " and "));
            options.plot.format = *format;
        } else if (name == "--plot-language") {
            if (*value != "ru" && *value != "en")
                return fail(given + "the plot languages are ru and en");
            options.plot.language = *value == "ru" ? PlotLanguage::Russian : PlotLanguage::English;
        } else {
            if (*value != "fixed" && *value != "auto")
                return fail(given + "the plot scales are fixed and auto");
            // "fixed" is the full 0 to 100 % axis and "auto" is the fitted one.
            options.plot.scale = *value == "fixed" ? PlotScale::Full : PlotScale::Fitted;
        }
    }
    return reading;
}

} // namespace brovin::batch
