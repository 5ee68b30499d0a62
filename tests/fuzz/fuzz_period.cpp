// The period check as a pure function of a text: it ends in plain digits from 1 to 120, and
// a run of correction prompts stops at the first answer that reads as such a period.
#include "fuzzcheck.h"
#include "periodrule.h"

#include <string>
#include <vector>

namespace {

bool plainDigits(const std::string& text)
{
    if (text.empty() || text[0] == '0')
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // The input is the box's text followed by the user's answers, separated by NUL bytes.
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            texts.emplace_back();
        else
            texts.back().push_back(static_cast<char>(data[i]));
    }

    std::string box = texts[0];
    std::size_t prompts = 0;
    std::size_t next = 1;
    for (;;) {
        const brovin::PeriodReading reading = brovin::readPeriod(box);
        FUZZ_CHECK(plainDigits(reading.text));
        // Writing the reading back and reading it again changes nothing.
        const brovin::PeriodReading again = brovin::readPeriod(reading.text);
        FUZZ_CHECK(again.verdict == reading.verdict && again.text == reading.text);
        box = reading.text;
        if (reading.verdict == brovin::PeriodReading::Verdict::Accepted) {
            FUZZ_CHECK(box.size() <= 3 && std::stoi(box) >= 1 && std::stoi(box) <= 120);
            break;
        }
        FUZZ_CHECK(box.size() >= 3 && (box.size() > 3 || std::stoi(box) > 120));
        // The correction prompt: the answer replaces the text; no answers left is Cancel.
        ++prompts;
        box = next < texts.size() ? texts[next++] : std::string();
        FUZZ_CHECK(prompts <= texts.size());
    }
    return 0;
}
