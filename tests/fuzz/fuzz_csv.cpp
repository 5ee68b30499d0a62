// brovin-calc's reading. The first byte of an input chooses how it is read (field separator,
// decimal comma, encoding, precise digits, column names); the rest is the file. Properties:
// any input is read record by record without a crash; a record read without a problem writes
// back, quoted, to the same fields; a run ends in one of its four exit statuses, writing either
// one reason and nothing else, or a header and well-formed rows of eleven fields whose statuses
// and numbers are what the columns promise; and a UTF-8 file read as UTF-16 gives the same run.
#include "batchrun.h"
#include "csvreader.h"
#include "fuzzcheck.h"

#include <cmath>
#include <string>
#include <vector>

using namespace brovin;

using namespace brovin::batch;

namespace {

std::string quoted(std::string_view field)
{
    std::string out = "\"";
    for (char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    return out + "\"";
}

std::vector<std::string> fieldsOf(const CsvRecord& record)
{
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < record.size(); ++i)
        fields.emplace_back(record.field(i));
    return fields;
}

struct Run
{
    int status = -1;
    std::string output;
    std::string diagnostics;
};

Run run(const std::string& bytes, const Options& options)
{
    std::vector<std::unique_ptr<Input>> inputs;
    inputs.push_back(std::make_unique<TextInput>("input.csv", bytes));
    Run result;
    result.status = runInputs(
        inputs, options, [&](std::string_view s) { result.output += s; },
        [&](std::string_view s) { result.diagnostics += s; });
    return result;
}

// The text as UTF-16LE with its byte order mark, when it is well-formed UTF-8 (written here by
// hand, apart from the conversion under test).
bool toUtf16(std::string_view text, std::string& out)
{
    out = "\xFF\xFE";
    const auto unit = [&](unsigned value) {
        out.push_back(static_cast<char>(value & 0xFF));
        out.push_back(static_cast<char>(value >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80 && lead < 0xC2)
            return false;
        if (i + length > text.size())
            return false;
        unsigned c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = c << 6 | (next & 0x3F);
        }
        static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return false;
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
        i += length;
    }
    return true;
}

bool isNumber(const std::string& text)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

void checkRun(const Run& result)
{
    FUZZ_CHECK(result.status >= kAllCompleted && result.status <= kNotAllCompleted);
    if (result.status == kUnusable) {
        FUZZ_CHECK(result.output.empty());
        FUZZ_CHECK(result.diagnostics.starts_with("brovin-calc: "));
        FUZZ_CHECK(result.diagnostics.find('\n') == result.diagnostics.size() - 1);
        return;
    }
    CsvReader rows(result.output);
    CsvRecord row;
    FUZZ_CHECK(rows.next(row) && row.size() == 11 && row.field(0) == "series");
    bool anyInvalid = false;
    bool anyNotCompleted = false;
    while (rows.next(row)) {
        FUZZ_CHECK(row.problem() == CsvRecord::Problem::None && row.size() == 11);
        const std::string status(row.field(2));
        const bool completed = status == "completed";
        anyInvalid = anyInvalid || status == "invalid-input";
        anyNotCompleted = anyNotCompleted || !completed;
        FUZZ_CHECK(completed || status == "incomplete" || status == "date-error" ||
                   status == "order-error" || status == "too-few-assessments" ||
                   status == "invalid-input");
        // Area, mean rate and loss for completed series only, and then always.
        for (std::size_t k = 3; k <= 5; ++k)
            FUZZ_CHECK(completed == isNumber(std::string(row.field(k))));
        // The comparable areas all or none.
        const bool comparable = isNumber(std::string(row.field(8)));
        for (std::size_t k = 9; k <= 10; ++k)
            FUZZ_CHECK(comparable == isNumber(std::string(row.field(k))));
        FUZZ_CHECK(!completed || comparable);
    }
    FUZZ_CHECK((result.status == kSomethingInvalid) == anyInvalid);
    FUZZ_CHECK((result.status == kAllCompleted) == !anyNotCompleted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned choice = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    Options options;
    options.settings.year = 2025;
    options.settings.precise = (choice & 0x01) != 0;
    options.reading.decimalComma = (choice & 0x02) != 0;
    static constexpr std::optional<char> kDelimiters[] = {std::nullopt, ',', ';', '\t'};
    options.reading.delimiter = kDelimiters[(choice >> 2) & 3];
    static constexpr const char* kEncodings[] = {"", "windows-1251", "UTF-16BE", "koi8-r"};
    options.reading.encoding = kEncodings[(choice >> 4) & 3];
    if ((choice & 0x40) != 0) {
        options.reading.columns.given[0] = "plot";
        options.reading.columns.given[2] = "Blight, %";
    }

    CsvReader reader(text, options.reading.delimiter.value_or(','));
    CsvRecord record;
    std::int64_t lastLine = 0;
    while (reader.next(record)) {
        FUZZ_CHECK(record.line() > lastLine);
        lastLine = record.line();
        if (record.problem() != CsvRecord::Problem::None)
            continue;
        const auto fields = fieldsOf(record);
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i)
            line += (i ? std::string(1, options.reading.delimiter.value_or(',')) : "") +
                    quoted(fields[i]);
        CsvReader again(line, options.reading.delimiter.value_or(','));
        CsvRecord back;
        FUZZ_CHECK(again.next(back));
        FUZZ_CHECK(back.problem() == CsvRecord::Problem::None && fieldsOf(back) == fields);
    }

    const Run direct = run(text, options);
    checkRun(direct);
    // The same text in UTF-16, which is read through a conversion and a copy: the same run.
    std::string utf16;
    if (options.reading.encoding.empty() && toUtf16(text, utf16) &&
        !std::string_view(text).starts_with("\xEF\xBB\xBF")) {
        const Run converted = run(utf16, options);
        FUZZ_CHECK(converted.status == direct.status);
        FUZZ_CHECK(converted.output == direct.output);
    }
    return 0;
}
