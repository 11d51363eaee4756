/*
 * Writes printf-style output to a file or, while a CapturedOutput stands in for a channel, to a
 * string. The global pointers decide where each channel goes, and replacing one redirects
 * everything written through it.
 */
#include "headless/runtime/log_channels.h"

#include <cstdarg>

const char* QJOutput::Format(char typeCode) {
    switch (typeCode) {
        case 'i':
            return "%i";
        case 'u':
            return "%u";
        case 'f':
            return "%g";
        default:
            return "%s";
    }
}

namespace rtl {
namespace {

// The early priority lets constructors of ordinary statics write to the channels already.
[[gnu::init_priority(101)]] FileOutput s_standardOutput(stdout);
[[gnu::init_priority(101)]] FileOutput s_standardError(stderr);

}  // namespace

constinit QJOutput* g_pLog = &s_standardOutput;
constinit QJOutput* g_pWarning = &s_standardError;
constinit QJOutput* g_pError = &s_standardError;

void FileOutput::Write(const char* format, ...) {
    if (m_pFile != stdout)
        std::fflush(stdout);  // Keeps the two in order where they go to one place.
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(m_pFile, format, arguments);
    va_end(arguments);
}

void CapturedOutput::Write(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which therefore has to be started
    // again for the second.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    const std::size_t start = m_text.size();
    m_text.resize(start + length);
    va_start(arguments, format);
    // The extra byte is for the terminating NUL: adding "42" to "abc" makes the size 5 and puts
    // the NUL at index 5, where the string has its own.
    std::vsnprintf(m_text.data() + start, length + 1, format, arguments);
    va_end(arguments);
}

void Log::Entry(const com::qjstring& name, int level, const com::qjstring& value) {
    for (int i = 0; i < level; ++i)
        m_output << "  ";
    m_output << name << (value.empty() ? "" : ": ") << value << endl;
}

}  // namespace rtl
