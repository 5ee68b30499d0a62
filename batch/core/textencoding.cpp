#include "textencoding.h"

#include <cctype>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace brovin::batch {

namespace {

// The name in lower case without "-", "_" and blanks: "Windows-1251" and "windows1251" alike.
std::string plainName(std::string_view encoding)
{
    std::string out;
    for (const char c : encoding)
        if (c != '-' && c != '_' && c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

bool isUtf8Name(std::string_view encoding)
{
    return plainName(encoding) == "utf8";
}

bool isKnownEncoding(std::string_view encoding)
{
    return isUtf8Name(encoding) || TextDecoder::open(encoding) != nullptr;
}

#ifdef _WIN32

namespace {

constexpr UINT kUtf16Little = 1200; // the Windows API's own numbers for UTF-16
constexpr UINT kUtf16Big = 1201;

// The Windows code page of an encoding name: the number in "windows-1251", "cp866" or
// "ibm437", or the code page of the other names in common use. The conversion itself is the
// Windows API's.
std::optional<UINT> codePageOf(std::string_view encoding)
{
    const std::string name = plainName(encoding);
    for (const std::string_view prefix : {"windows", "cp", "ibm"}) {
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos &&
            name.size() - prefix.size() <= 5)
            return static_cast<UINT>(std::stoul(name.substr(prefix.size())));
    }
    if (name.starts_with("iso8859") && name.size() > 7 &&
        name.find_first_not_of("0123456789", 7) == std::string::npos && name.size() <= 9)
        return static_cast<UINT>(28590 + std::stoul(name.substr(7)));
    struct Named
    {
        std::string_view name;
        UINT codePage;
    };
    static constexpr Named kNamed[] = {
        {"koi8r", 20866},       {"koi8u", 21866},
        {"maccyrillic", 10007}, {"xmaccyrillic", 10007},
        {"latin1", 28591},      {"ascii", 20127},
        {"usascii", 20127},     {"shiftjis", 932},
        {"sjis", 932},          {"gbk", 936},
        {"gb2312", 936},        {"big5", 950},
        {"euckr", 949},         {"utf16le", kUtf16Little},
        {"utf16be", kUtf16Big}, {"utf16", kUtf16Big},
    };
    for (const Named& named : kNamed)
        if (name == named.name)
            return named.codePage;
    return std::nullopt;
}

// UTF-16 code units to UTF-8 through the Windows API.
bool convertToUtf8(const wchar_t* wide, std::size_t count, std::string& output)
{
    if (count == 0)
        return true;
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide,
                                         static_cast<int>(count), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return false;
    const std::size_t old = output.size();
    output.resize(old + static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, static_cast<int>(count),
                        output.data() + old, size, nullptr, nullptr);
    return true;
}

// UTF-16 code units to UTF-8; false at an unpaired surrogate, with the text before it given.
bool appendUtf8(const std::wstring& wide, std::string& output)
{
    if (convertToUtf8(wide.data(), wide.size(), output))
        return true;
    // The API converts all or nothing: the text up to the first unpaired surrogate.
    std::size_t good = 0;
    while (good < wide.size()) {
        const wchar_t unit = wide[good];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (low || (high && (good + 1 == wide.size() || wide[good + 1] < 0xDC00 ||
                             wide[good + 1] > 0xDFFF)))
            break;
        good += high ? 2 : 1;
    }
    convertToUtf8(wide.data(), good, output);
    return false;
}

} // namespace

struct TextDecoder::State
{
    UINT codePage = 0;
    UINT maxCharSize = 1;
    std::string pending; // the start of a character cut off at the end of the last input
    std::wstring wide;
};

std::unique_ptr<TextDecoder> TextDecoder::open(std::string_view encoding)
{
    const auto codePage = codePageOf(encoding);
    if (!codePage)
        return nullptr;
    auto state = std::make_unique<State>();
    state->codePage = *codePage;
    if (*codePage != kUtf16Little && *codePage != kUtf16Big) {
        CPINFO info{};
        // Code pages with longer or stateful characters cannot be converted piece by piece.
        if (!IsValidCodePage(*codePage) || !GetCPInfo(*codePage, &info) || info.MaxCharSize > 2)
            return nullptr;
        state->maxCharSize = info.MaxCharSize;
    }
    return std::unique_ptr<TextDecoder>(new TextDecoder(std::move(state)));
}

bool TextDecoder::decode(std::string_view input, std::string& output, bool last)
{
    State& s = *m_state;
    std::string data = std::move(s.pending);
    data.append(input);
    s.pending.clear();
    s.wide.clear();
    std::size_t usable = data.size();

    if (s.codePage == kUtf16Little || s.codePage == kUtf16Big) {
        usable -= usable % 2;
        const bool big = s.codePage == kUtf16Big;
        for (std::size_t i = 0; i < usable; i += 2) {
            const auto first = static_cast<unsigned char>(data[i]);
            const auto second = static_cast<unsigned char>(data[i + 1]);
            s.wide += static_cast<wchar_t>(big ? first << 8 | second : second << 8 | first);
        }
        // A high surrogate at the end waits for its pair.
        if (!last && !s.wide.empty() && s.wide.back() >= 0xD800 && s.wide.back() <= 0xDBFF) {
            s.wide.pop_back();
            usable -= 2;
        }
    } else {
        if (s.maxCharSize == 2) {
            std::size_t i = 0;
            while (i < usable)
                i += IsDBCSLeadByteEx(s.codePage, static_cast<BYTE>(data[i])) ? 2 : 1;
            if (i > usable) // a lead byte at the end waits for its second byte
                --usable;
        }
        const auto toWide = [&](std::size_t from, std::size_t count) {
            const int size =
                MultiByteToWideChar(s.codePage, MB_ERR_INVALID_CHARS, data.data() + from,
                                    static_cast<int>(count), nullptr, 0);
            if (size <= 0)
                return false;
            const std::size_t old = s.wide.size();
            s.wide.resize(old + static_cast<std::size_t>(size));
            MultiByteToWideChar(s.codePage, MB_ERR_INVALID_CHARS, data.data() + from,
                                static_cast<int>(count), s.wide.data() + old, size);
            return true;
        };
        if (usable > 0 && !toWide(0, usable)) {
            // The API converts all or nothing: the characters before the first bad one, one
            // at a time, and the reading stops there.
            s.wide.clear();
            for (std::size_t i = 0; i < usable;) {
                const std::size_t length =
                    s.maxCharSize == 2 && IsDBCSLeadByteEx(s.codePage, static_cast<BYTE>(data[i]))
                        ? 2
                        : 1;
                if (i + length > usable || !toWide(i, length))
                    break;
                i += length;
            }
            appendUtf8(s.wide, output);
            return false;
        }
    }
    if (!appendUtf8(s.wide, output))
        return false;
    s.pending = data.substr(usable);
    return !(last && !s.pending.empty());
}

#else

struct TextDecoder::State
{
    iconv_t descriptor{};
    std::string pending; // the start of a character cut off at the end of the last input

    ~State() { iconv_close(descriptor); }
};

std::unique_ptr<TextDecoder> TextDecoder::open(std::string_view encoding)
{
    const iconv_t descriptor = iconv_open("UTF-8", std::string(encoding).c_str());
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    auto state = std::make_unique<State>();
    state->descriptor = descriptor;
    return std::unique_ptr<TextDecoder>(new TextDecoder(std::move(state)));
}

bool TextDecoder::decode(std::string_view input, std::string& output, bool last)
{
    State& s = *m_state;
    std::string data = std::move(s.pending);
    data.append(input);
    s.pending.clear();
    // iconv takes its input through a pointer to non-const but does not write to it.
    char* in = data.data();
    std::size_t inLeft = data.size();
    while (inLeft > 0) {
        const std::size_t old = output.size();
        output.resize(old + inLeft * 2 + 16);
        char* out = output.data() + old;
        std::size_t outLeft = output.size() - old;
        const std::size_t result = iconv(s.descriptor, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        output.resize(static_cast<std::size_t>(out - output.data()));
        if (result != static_cast<std::size_t>(-1))
            break;
        if (error == E2BIG)
            continue;
        if (error == EINVAL) { // a character cut off at the end
            s.pending.assign(in, inLeft);
            return !last;
        }
        return false; // EILSEQ: not text of the encoding
    }
    if (last) {
        // Ends a shift state, for the encodings that have one.
        char buffer[16];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(s.descriptor, nullptr, nullptr, &out, &outLeft);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
    }
    return true;
}

#endif

TextDecoder::TextDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

TextDecoder::~TextDecoder() = default;

} // namespace brovin::batch
