#include "bytesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace brovin::batch {

namespace {

// Places beyond 2 GB too, where a long has 32 bits (Windows).
bool seekTo(std::FILE* file, std::int64_t position, int origin = SEEK_SET)
{
#ifdef _WIN32
    return _fseeki64(file, position, origin) == 0;
#else
    return fseeko(file, static_cast<off_t>(position), origin) == 0;
#endif
}

std::int64_t positionOf(std::FILE* file)
{
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<std::int64_t>(ftello(file));
#endif
}

} // namespace

std::size_t FileBytes::read(char* buffer, std::size_t size)
{
    const std::size_t got = std::fread(buffer, 1, size, m_file);
    if (got == 0 && std::ferror(m_file) != 0 && m_error == 0)
        m_error = errno != 0 ? errno : EIO;
    return got;
}

std::optional<std::string> FileBytes::problem() const
{
    if (m_error == 0)
        return std::nullopt;
    return std::string("cannot be read: ") + std::strerror(m_error);
}

std::int64_t FileBytes::tell()
{
    return positionOf(m_file);
}

bool FileBytes::seek(std::int64_t position)
{
    return seekTo(m_file, position);
}

std::size_t MemoryBytes::read(char* buffer, std::size_t size)
{
    const std::size_t count = std::min(size, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
}

bool MemoryBytes::seek(std::int64_t position)
{
    if (position < 0 || static_cast<std::size_t>(position) > m_bytes.size())
        return false;
    m_position = static_cast<std::size_t>(position);
    return true;
}

bool isRegularFile(std::FILE* file)
{
    struct stat status
    {
    };
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

#ifdef _WIN32

// The C library's tmpfile() makes its file in the root of the drive, where a user may not
// write: the file goes into the user's temporary folder instead, removed on closing ("D").
TemporaryFile::TemporaryFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"brv", 0, path) == 0)
        return;
    m_file = _wfopen(path, L"w+bTD");
    if (m_file == nullptr)
        DeleteFileW(path);
}

#else

TemporaryFile::TemporaryFile() : m_file(std::tmpfile()) {}

#endif

TemporaryFile::~TemporaryFile()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool TemporaryFile::write(std::string_view bytes)
{
    if (m_file == nullptr)
        return false;
    // A stream that was read must be placed before it is written again.
    if (m_lastWasRead && !seekTo(m_file, 0, SEEK_END))
        return false;
    m_lastWasRead = false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        return false;
    m_size += static_cast<std::int64_t>(bytes.size());
    m_streamPosition = m_size;
    return true;
}

std::size_t TemporaryFile::Bytes::read(char* buffer, std::size_t size)
{
    if (m_file.m_file == nullptr || m_position >= m_file.m_size)
        return 0;
    // A stream that was written must be placed before it is read (with a flush of what it
    // holds), and one that was read elsewhere too.
    if (!m_file.m_lastWasRead || m_file.m_streamPosition != m_position) {
        if (std::fflush(m_file.m_file) != 0 || !seekTo(m_file.m_file, m_position)) {
            m_failed = true;
            return 0;
        }
        m_file.m_lastWasRead = true;
    }
    const auto left = static_cast<std::size_t>(m_file.m_size - m_position);
    const std::size_t got = std::fread(buffer, 1, std::min(size, left), m_file.m_file);
    if (got == 0)
        m_failed = true;
    m_position += static_cast<std::int64_t>(got);
    m_file.m_streamPosition = m_position;
    return got;
}

std::optional<std::string> TemporaryFile::Bytes::problem() const
{
    if (!m_failed)
        return std::nullopt;
    return std::string("a temporary file cannot be read back");
}

bool TemporaryFile::Bytes::seek(std::int64_t position)
{
    if (position < 0 || position > m_file.m_size)
        return false;
    m_position = position;
    return true;
}

} // namespace brovin::batch
