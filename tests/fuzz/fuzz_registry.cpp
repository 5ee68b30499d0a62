// The registry value cut: whatever the buffer holds and whatever size the query reports, a
// text value is the written bytes less one terminating NUL, never more than the buffer; a
// number is decimal digits; any other type leaves the text as it was.
#include "fuzzcheck.h"
#include "sysinfo.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace brovin;

namespace {

// Answers getKeyValue's registry query from the fuzz input and keeps what it handed over (the
// reported type and size and a copy of the buffer), so the checks rebuild the expected text from
// the same bytes.
class FuzzedRegistry final : public SystemPlatform
{
public:
    FuzzedRegistry(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    // The first four bytes give the type, the next four the size the query reports, and the rest
    // is copied into the buffer up to its length; the reported size is independent of the bytes
    // written, so a 12-byte input writes four bytes whatever size it claims.
    std::optional<RegistryValue> readRegistryValue(RegistryRoot, const std::string&,
                                                   const std::string&,
                                                   std::span<char> buffer) override
    {
        if (m_size < 9)
            return std::nullopt;
        RegistryValue value;
        std::memcpy(&value.type, m_data, 4);
        std::memcpy(&value.size, m_data + 4, 4);
        // Folds any raw type into 0 to 7.
        value.type %= 8;
        written = std::min(m_size - 8, buffer.size());
        std::memcpy(buffer.data(), m_data + 8, written);
        std::memcpy(bytes, buffer.data(), buffer.size());
        reported = value;
        return value;
    }
    bool isFile(const std::string&) override { return false; }
    bool startProgram(const std::string&) override { return false; }

    RegistryValue reported;
    std::size_t written = 0;
    char bytes[sysinfo::kValueBufferSize] = {};

private:
    const unsigned char* m_data;
    std::size_t m_size;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    FuzzedRegistry registry(data, size);
    std::string value = "as it was";
    const bool read = sysinfo::getKeyValue(registry, RegistryRoot::LocalMachine, sysinfo::kToolKey,
                                           sysinfo::kToolValue, value);
    FUZZ_CHECK(read == (size >= 9));
    if (!read) {
        FUZZ_CHECK(value.empty());
        return 0;
    }
    // The text check trusts at most the buffer's length: reported size 4 over the bytes "abc\0"
    // expects "abc", while size 2 expects "ab".
    const auto reported = std::min<std::size_t>(registry.reported.size, sysinfo::kValueBufferSize);
    switch (registry.reported.type) {
    case sysinfo::kTypeText: {
        FUZZ_CHECK(value.size() <= sysinfo::kValueBufferSize);
        std::string expected(registry.bytes, reported);
        if (!expected.empty() && expected.back() == '\0')
            expected.pop_back();
        FUZZ_CHECK(value == expected);
        break;
    }
    case sysinfo::kTypeNumber:
        // At most ten digits, as many as 4294967295 has.
        FUZZ_CHECK(!value.empty() && value.size() <= 10);
        FUZZ_CHECK(value.find_first_not_of("0123456789") == std::string::npos);
        break;
    default:
        FUZZ_CHECK(value == "as it was");
    }
    return 0;
}
