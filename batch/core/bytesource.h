#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

// The bytes of one input, read from the start.
class ByteSource
{
public:
    virtual ~ByteSource() = default;

    // Reads up to `size` bytes into `buffer`; 0 at the end of the input or when it cannot be
    // read further.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // Why reading stopped before the end of the input, if it did.
    [[nodiscard]] virtual std::optional<std::string> problem() const = 0;
    // Where the next byte read stands, from the first; -1 when the input cannot tell.
    [[nodiscard]] virtual std::int64_t tell() { return -1; }
    // Goes to a place that tell() gave; false when the input cannot go back (a pipe).
    virtual bool seek(std::int64_t /*position*/) { return false; }
};

// A file opened elsewhere, read from its current position; not closed here.
class FileBytes final : public ByteSource
{
public:
    explicit FileBytes(std::FILE* file) : m_file(file) {}

    std::size_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] std::optional<std::string> problem() const override;
    [[nodiscard]] std::int64_t tell() override;
    bool seek(std::int64_t position) override;

private:
    std::FILE* m_file;
    int m_error = 0;
};

// Bytes in memory; not copied, so they must outlive the source.
class MemoryBytes final : public ByteSource
{
public:
    explicit MemoryBytes(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] std::optional<std::string> problem() const override { return std::nullopt; }
    [[nodiscard]] std::int64_t tell() override { return static_cast<std::int64_t>(m_position); }
    bool seek(std::int64_t position) override;

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

// A regular file: it can be opened and read again from the start, unlike a pipe or a terminal.
[[nodiscard]] bool isRegularFile(std::FILE* file);

// A temporary file, removed when closed: a copy of an input that can be read only once.
class TemporaryFile
{
public:
    TemporaryFile();
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] bool isOpen() const { return m_file != nullptr; }
    // Appends; false when the file could not take it (the disk is full).
    [[nodiscard]] bool write(std::string_view bytes);
    // The bytes written, to read back from any place while more are appended.
    [[nodiscard]] ByteSource& bytes() { return m_bytes; }

private:
    // Reads from the place asked, and goes back to the end for the next write.
    class Bytes final : public ByteSource
    {
    public:
        explicit Bytes(TemporaryFile& file) : m_file(file) {}
        std::size_t read(char* buffer, std::size_t size) override;
        [[nodiscard]] std::optional<std::string> problem() const override;
        [[nodiscard]] std::int64_t tell() override { return m_position; }
        bool seek(std::int64_t position) override;

    private:
        TemporaryFile& m_file;
        std::int64_t m_position = 0;
        bool m_failed = false;
    };

    std::FILE* m_file = nullptr;
    std::int64_t m_size = 0;
    // The C library asks for a seek between writing and reading a stream.
    std::int64_t m_streamPosition = 0; // where the stream stands after reading
    bool m_lastWasRead = false;
    Bytes m_bytes{*this};
};

} // namespace brovin::batch
