#pragma once

#include <cstdio>
#include <string>

#include "binding/log.h"

namespace rtl {

/// A channel that writes to a file. At first the log goes to standard output, the other two to standard error.
class FileOutput final : public QJOutput {
public:
    explicit FileOutput(std::FILE* file) : m_pFile(file) {}

    void Write(const char* format, ...) override;

private:
    std::FILE* m_pFile;
};

/// Takes the place of a channel for as long as it exists, and keeps what is written.
class CapturedOutput final : public QJOutput {
public:
    explicit CapturedOutput(QJOutput*& channel) : m_channel(channel), m_pReplaced(std::exchange(channel, this)) {}
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    ~CapturedOutput() override { m_channel = m_pReplaced; }

    void Write(const char* format, ...) override;
    /// What was written since the last call.
    std::string Take() { return std::exchange(m_text, {}); }

private:
    QJOutput*& m_channel;
    QJOutput* m_pReplaced;
    std::string m_text;
};

}  // namespace rtl
