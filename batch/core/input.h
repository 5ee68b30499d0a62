#pragma once

#include "bytesource.h"

#include <memory>
#include <string>

namespace brovin::batch {

// One input of brovin-calc: a file named on the command line, standard input, or text that a
// test gives. It is read twice: once to survey it and once to compute.
class Input
{
public:
    virtual ~Input() = default;

    // The name in messages: the file's name as given, or "stdin".
    [[nodiscard]] virtual const std::string& name() const = 0;
    // The bytes from the start; none, and the reason in `problem`, when they cannot be had.
    [[nodiscard]] virtual std::unique_ptr<ByteSource> open(std::string& problem) = 0;
    // The bytes can be opened again after the first reading: a regular file, not a pipe.
    [[nodiscard]] virtual bool canReopen() const = 0;
};

// A file by its name; "-" stands for standard input.
class FileInput final : public Input
{
public:
    explicit FileInput(std::string path);

    [[nodiscard]] const std::string& name() const override { return m_name; }
    [[nodiscard]] std::unique_ptr<ByteSource> open(std::string& problem) override;
    [[nodiscard]] bool canReopen() const override { return m_regular; }

private:
    std::string m_path;
    std::string m_name;
    bool m_regular = false;
};

// Bytes held in memory.
class TextInput final : public Input
{
public:
    TextInput(std::string name, std::string bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes))
    {
    }

    [[nodiscard]] const std::string& name() const override { return m_name; }
    [[nodiscard]] std::unique_ptr<ByteSource> open(std::string& problem) override;
    [[nodiscard]] bool canReopen() const override { return true; }

private:
    std::string m_name;
    std::string m_bytes;
};

} // namespace brovin::batch
