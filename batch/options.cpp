/*
 * Reads the command line of brovin-calc into Options and holds its help text. readOptions walks
 * the arguments once, from left to right. Plain names, "-" and everything after "--" become input
 * files. The flags set booleans, and the four options that take a value get it from after "=" or
 * from the next argument, checked by wholeNumberIn or plotFormatNamed. The first unusable argument
 * stops the reading and leaves its reason in OptionsReading::problem, next to the options read so
 * far.
 */
#include "options.h"

#include "periodrule.h"

#include <charconv>

namespace brovin::batch {

namespace {

// Adjacent raw string literals join into one, also across the #ifdef lines, so the build decides
// which --plot-format paragraph the single help text carries.
constexpr std::string_view kHelp =
    R"(Usage: brovin-calc [OPTION]... [FILE]...
Computes the Van der Plank rates, their mean, the area under the disease progress curve and
the yield loss of every assessment series in CSV files (standard input when there is no FILE
or FILE is -), as the Brovin calculator does, and writes one CSV row per series.
Рассчитывает скорости развития по Ван дер Планку, их среднее, площадь под кривой развития
болезни и потери урожая для каждой серии учетов из файлов CSV, как калькулятор Brovin.

Input: UTF-8 CSV whose first line names the columns series, date and severity, in any order;
a period column is optional and other columns are ignored. The rows of a series follow one
another in assessment order. Dates (12.7 or 12.7.2024) and severities (percent) are read as
the program reads what is typed into it. A series' period is the period on its first row,
else --period.

Output: series,assessments,status,area,mean_rate,loss,rates,message
status is completed, incomplete, date-error, order-error or invalid-input.

Options:
  --period Q   tuber-formation period in days (1 to 120) for series without one; default 52
               период клубнеобразования в днях (от 1 до 120) для серий без своего периода; по умолчанию 52
  --year Y     year of dates written without one; default: the current year
               год для дат, записанных без года; по умолчанию текущий год
  --precise    write numbers with all their digits instead of the program's patterns
               выводить числа со всеми знаками вместо форматов программы
  --plot DIR   write a plot of every completed series into the folder DIR
               сохранить график каждой рассчитанной серии в папку DIR
)"
#ifdef BROVIN_HAVE_SVG
    R"(  --plot-format F  the plots' format: svg (the default), png or pdf
               формат графиков: svg (по умолчанию), png или pdf
)"
#else
    R"(  --plot-format F  the plots' format: png (the default) or pdf; this build has no SVG
               формат графиков: png (по умолчанию) или pdf; SVG в этой сборке нет
)"
#endif
    R"(  -h, --help   show this help and exit
               показать эту справку и выйти

Exit status: 0 when every line was read, 1 when some line could not be read or some plot
not written (reported on standard error), 2 when the input cannot be used at all.
)";

// A whole number written in plain digits, within [low, high].
std::optional<int> wholeNumberIn(std::string_view text, int low, int high)
{
    int value = 0;
    // from_chars reads digits with an optional leading minus and nothing else: " 52" and "+52"
    // fail. So do an empty text and a value beyond the range of int, both through the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read, so "52x" fails. A leading "-" is refused whatever the range.
    // The range check then refuses, for example, "130" when high is 120.
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-') ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::string_view helpText()
{
    return kHelp;
}

OptionsReading readOptions(std::span<const std::string_view> arguments, int currentYear)
{
    OptionsReading reading;
    Options& options = reading.options;
    // Set before the loop so that a --year later on the line replaces it; the other defaults come
    // from the types.
    options.settings.year = currentYear;
    // Returns a copy of the reading with the reason filled in. The options in that copy are only
    // partly read, so a non-empty problem is what tells the caller not to use them.
    const auto fail = [&](std::string problem) {
        reading.problem = std::move(problem);
        return reading;
    };

    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone "-" is a file (standard input), as is any argument not starting with "-". After
        // "--" every argument is a file, so "-- -x" reads a file named "-x".
        if (onlyFiles || argument == "-" || !argument.starts_with('-')) {
            options.files.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        // Help only sets a flag. The arguments after it are still read, so a bad option after -h
        // still fails the reading.
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--precise") {
            options.settings.precise = true;
            continue;
        }
        // The options with a value: "--name value" or "--name=value".
        std::string_view name = argument;
        std::optional<std::string_view> value;
        // The split is at the first "=", so "--plot=a=b" names the folder "a=b". "--help=1" splits
        // to the name "--help", which is not among the valued options, and fails as an unknown
        // option.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (name != "--period" && name != "--year" && name != "--plot" && name != "--plot-format")
            return fail("unknown option " + std::string(argument));
        // Without "=", the next argument is taken as the value even when it starts with "-":
        // "--year -5" reaches wholeNumberIn and fails there.
        if (!value) {
            if (i + 1 == arguments.size())
                return fail("the option " + std::string(name) + " needs a value");
            value = arguments[++i];
        }
        if (name == "--period") {
            const auto period = wholeNumberIn(*value, 1, kLongestPeriod);
            if (!period)
                return fail("--period " + std::string(*value) +
                            ": the period must be a whole number of days from 1 to 120");
            // A repeated option overwrites the earlier one, so the last one given counts.
            options.settings.defaultPeriod = *period;
        } else if (name == "--year") {
            const auto year = wholeNumberIn(*value, 1, 9999);
            if (!year)
                return fail("--year " + std::string(*value) + ": the year must be from 1 to 9999");
            options.settings.year = *year;
        } else if (name == "--plot-format") {
            const auto format = plotFormatNamed(*value);
            if (!format)
                return fail("--plot-format " + std::string(*value) + ": the format must be " +
                            plotFormatNames());
            options.plotFormat = *format;
        } else {
            // Only "--plot=" or an empty next argument gets here with an empty value.
            if (value->empty())
                return fail("--plot needs the name of a folder");
            options.plotDirectory = std::string(*value);
        }
    }
    return reading;
}

} // namespace brovin::batch
