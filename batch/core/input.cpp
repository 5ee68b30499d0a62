#include "input.h"

#include "systemnames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace brovin::batch {

namespace {

constexpr std::string_view kStandardInput = "-";

// A file this reading opened, closed with it; standard input stays open.
class OpenedFile final : public ByteSource
{
public:
    explicit OpenedFile(std::FILE* file) : m_file(file), m_bytes(file) {}
    ~OpenedFile() override
    {
        if (m_file != stdin)
            std::fclose(m_file);
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    std::size_t read(char* buffer, std::size_t size) override { return m_bytes.read(buffer, size); }
    [[nodiscard]] std::optional<std::string> problem() const override { return m_bytes.problem(); }
    [[nodiscard]] std::int64_t tell() override { return m_file == stdin ? -1 : m_bytes.tell(); }
    bool seek(std::int64_t position) override { return m_file != stdin && m_bytes.seek(position); }

private:
    std::FILE* m_file;
    FileBytes m_bytes;
};

} // namespace

FileInput::FileInput(std::string path)
    : m_path(std::move(path)), m_name(m_path == kStandardInput ? "stdin" : m_path)
{
}

std::unique_ptr<ByteSource> FileInput::open(std::string& problem)
{
    // Standard input is read once only, even when it comes from a file.
    if (m_path == kStandardInput) {
#ifdef _WIN32
        // As bytes: in text mode Windows would end UTF-16 text at its first 0x1A byte.
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        return std::make_unique<OpenedFile>(stdin);
    }
    std::FILE* file = openFile(m_path, "rb");
    if (file == nullptr) {
        problem = m_name + ": " + std::strerror(errno);
        return nullptr;
    }
    m_regular = isRegularFile(file);
    return std::make_unique<OpenedFile>(file);
}

std::unique_ptr<ByteSource> TextInput::open(std::string&)
{
    return std::make_unique<MemoryBytes>(m_bytes);
}

} // namespace brovin::batch
