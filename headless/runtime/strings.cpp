/*
 * Stores the text of a qjstring in reference-counted blocks, each a Rep header and its characters
 * in one allocation. An edit does not touch the old block: replace has NewRepWithGap build a new
 * one, fills the gap, swaps it in and releases the old, so other holders of the old block keep
 * their text. The rest formats C-style text into fixed buffers and fills the table for
 * lower-casing.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "binding/exceptions.h"

// Made before and destroyed after every other static of the engine, any of which may use it.
[[gnu::init_priority(101)]] const com::qjstring EMPTY_STRING;

namespace com {
namespace {

constexpr std::size_t VA_BUFFERS = 8;
constexpr std::size_t VA_BUFFER_SIZE = 1024;

/// An empty text for a length of 0; else one of that length whose characters are not yet set.
qjstring::Rep* NewRep(u32 length) {
    // Empty texts share one static Rep, so they cost no allocation, and the caller owns a
    // reference just as with a new block.
    if (length == 0)
        return qjstring::nilrep.AddRef();
    const u32 capacity = length + 1;
    void* block = qjstring::repository::m_alloc.allocate(capacity + sizeof(qjstring::Rep));
    return new (block) qjstring::Rep{.references = 1, .capacity = capacity, .length = length};
}

/// `text` with `count` characters at `position` replaced by a gap of `gap` characters.
qjstring::Rep* NewRepWithGap(std::string_view text, u32 position, u32 count, u32 gap) {
    // Has to come first, as the subtraction below would wrap for a position past the end. A
    // position equal to the size passes, and appends.
    qjstring::ThrowOutOfRange(position > text.size());
    // A count such as npos is cut to what is left. For "abcdef" with position 2, count 3 and gap
    // 1, the tail is "f" and the length 2 + 1 + 1 = 4.
    const std::string_view tail = text.substr(position + std::min<std::size_t>(count, text.size() - position));
    // Added up in 64 bits, so that the sum cannot wrap round before it is checked against the
    // limit.
    const std::uint64_t length = std::uint64_t{position} + gap + tail.size();
    qjstring::ThrowLengthError(length > qjstring::max_size);

    qjstring::Rep* rep = NewRep(static_cast<u32>(length));
    std::copy_n(text.data(), position, rep->Characters());
    std::copy(tail.begin(), tail.end(), rep->Characters() + position + gap);
    return rep;
}

}  // namespace

// Its own reference keeps balanced AddRef and Release calls from bringing the count to 0.
constinit qjstring::Rep qjstring::nilrep{.references = 1, .capacity = 0, .length = 0};
constinit qjstring_allocator qjstring::repository::m_alloc;
constinit char fast_tolower[256] = {};

void* qjstring_allocator::allocate(u32 size) { return ::operator new(size); }

void qjstring_allocator::deallocate(void* block, u32 /*size*/) noexcept { ::operator delete(block); }

qjstring& qjstring::replace(u32 position, u32 count, const char* text, u32 textLength) {
    // Throws before m_pRep changes, so a failed edit leaves the string as it was.
    Rep* rep = NewRepWithGap(view(), position, count, textLength);
    // The old block is released only after this copy, so `text` may point into this very string.
    std::copy_n(text, textLength, rep->Characters() + position);
    std::exchange(m_pRep, rep)->Release();
    return *this;
}

qjstring& qjstring::replace(u32 position, u32 count, const qjstring& source, u32 sourcePosition, u32 sourceCount) {
    const std::string_view text = source.From(sourcePosition).substr(0, sourceCount);
    return replace(position, count, text.data(), static_cast<u32>(text.size()));
}

qjstring& qjstring::replace(u32 position, u32 count, u32 repeat, char character) {
    Rep* rep = NewRepWithGap(view(), position, count, repeat);
    std::fill_n(rep->Characters() + position, repeat, character);
    std::exchange(m_pRep, rep)->Release();
    return *this;
}

// Ends with exactly `count` characters. With `keep`, "abcd" becomes "ab" for 2, and for 6 gets two
// '\0' characters at its end; without it, there are just '\0' characters.
void qjstring::alloc(u32 count, bool keep) {
    const u32 kept = keep ? std::min(count, length()) : 0;
    replace(kept, npos, count - kept, '\0');
}

u32 qjstring::find(const char* text, u32 position, u32 count) const {
    return static_cast<u32>(view().find(count == npos ? text : std::string_view(text, count), position));
}

void qjstring::ThrowOutOfRange(bool condition) {
    if (condition)
        throw std::out_of_range("");
}

void qjstring::ThrowLengthError(bool condition) {
    if (condition)
        throw std::length_error("");
}

std::ostream& operator<<(std::ostream& stream, const qjstring& text) { return stream << text.view(); }

const char* va(const char* format, ...) {
    static char s_buffers[VA_BUFFERS][VA_BUFFER_SIZE];
    static std::size_t s_uses = 0;
    // Buffers are used in turn, so a result lasts until the eighth call after it. Longer texts are
    // cut to 1023 characters.
    char* buffer = s_buffers[s_uses++ % VA_BUFFERS];

    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, VA_BUFFER_SIZE, format, arguments);
    va_end(arguments);
    return buffer;
}

void sprintf(char* buffer, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
}

init_support::TableCharConverterInit::TableCharConverterInit() {
    // The counter is an int because an unsigned char could not reach 256. Only A to Z change: 'Q'
    // is 81, and 81 - 65 + 97 = 113 is 'q'.
    for (int byte = 0; byte < 256; ++byte)
        fast_tolower[byte] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

}  // namespace com

const char* QJException::what() const noexcept { return "engine exception"; }

const char* QJTextException::what() const noexcept { return m_sMessage.c_str(); }
