#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <utility>

#include "binding/numeric.h"

namespace com {

/// The engine's storage for text.
class qjstring_allocator {
public:
    void* allocate(u32 size);
    void deallocate(void* block, u32 size) noexcept;
};

/// Reference-counted text. Copies share their characters until one of them changes.
class qjstring {
public:
    static constexpr u32 npos = 0xFFFFFFFF;
    static constexpr u32 max_size = 500000000;

    /// The shared part; the characters follow it, with room for a terminator behind the last.
    struct Rep {
        u32 references;
        u32 capacity;
        u32 length;

        char* Characters() { return reinterpret_cast<char*>(this + 1); }
        Rep* AddRef() {
            ++references;
            return this;
        }
        void Release() noexcept {
            if (--references == 0)
                Free();
        }
        void Free() noexcept { repository::m_alloc.deallocate(this, capacity + sizeof(Rep)); }
    };
    struct repository {
        static qjstring_allocator m_alloc;
    };
    static Rep nilrep;  ///< Shared by every empty string.

    qjstring() noexcept = default;
    qjstring(const char* text) { *this = text; }
    explicit qjstring(std::string_view text) { assign(text.data(), static_cast<u32>(text.size())); }
    qjstring(const qjstring& other) noexcept : m_pRep(other.m_pRep->AddRef()) {}
    ~qjstring() { m_pRep->Release(); }

    qjstring& operator=(const qjstring& other) noexcept {
        std::exchange(m_pRep, other.m_pRep->AddRef())->Release();
        return *this;
    }
    qjstring& operator=(const char* text) {
        assign(text, LengthOf(text));
        return *this;
    }
    qjstring& assign(const char* text, u32 count) { return replace(0, npos, text, count); }
    void clear() { *this = qjstring(); }

    u32 length() const { return m_pRep->length; }
    bool empty() const { return length() == 0; }
    /// Not terminated.
    const char* data() const { return m_pRep->Characters(); }
    const char* c_str() const {
        if (empty())
            return "";
        m_pRep->Characters()[length()] = '\0';
        return data();
    }
    std::string_view view() const { return {data(), length()}; }
    const Rep* rep() const { return m_pRep; }
    /// The characters, to be written in place.
    char* MakeUnique() {
        if (m_pRep->references > 1)
            alloc(length(), true);
        return m_pRep->Characters();
    }

    qjstring& append(const qjstring& source, u32 position, u32 count) {
        return replace(length(), 0, source, position, count);
    }
    qjstring& append(u32 count, char character) { return replace(length(), 0, count, character); }
    qjstring& operator+=(const qjstring& source) { return append(source, 0, npos); }
    qjstring& erase(u32 position, u32 count) { return replace(position, count, 0u, '\0'); }
    qjstring& resize(u32 count, char fill = '\0') {
        ThrowLengthError(count > max_size);
        return count <= length() ? erase(count, npos) : append(count - length(), fill);
    }

    // Each compares this text from `position` on. The answer is the difference of the first unequal
    // characters, or else that of the lengths.
    int compare(const qjstring& other, u32 position = 0, u32 count = npos) const {
        const std::string_view mine = From(position).substr(0, count);
        const u32 common = mine.size() < other.length() ? static_cast<u32>(mine.size()) : other.length();
        if (const int order = std::char_traits<char>::compare(mine.data(), other.data(), common))
            return order;
        return common == count ? 0 : static_cast<int>(length() - other.length() - position);
    }
    int compare(const char* text, u32 position = 0) const { return compare(text, position, LengthOf(text)); }
    int compare(const char* text, u32 position, u32 count) const {
        const std::string_view mine = From(position).substr(0, count);
        if (const int order = std::char_traits<char>::compare(mine.data(), text, mine.size()))
            return order;
        return static_cast<int>(length() - position - count);
    }

    // The engine's side: whatever allocates.
    qjstring& replace(u32 position, u32 count, const char* text, u32 textLength);
    qjstring& replace(u32 position, u32 count, const qjstring& source, u32 sourcePosition, u32 sourceCount);
    qjstring& replace(u32 position, u32 count, u32 repeat, char character);
    /// Gives the string a representation of its own with `count` characters.
    void alloc(u32 count, bool keep);
    /// Where the first `count` characters of `text` (by default all) next occur, or npos.
    u32 find(const char* text, u32 position = 0, u32 count = npos) const;

    static void ThrowOutOfRange(bool condition);
    static void ThrowLengthError(bool condition);

private:
    static u32 LengthOf(const char* text) { return static_cast<u32>(std::char_traits<char>::length(text)); }
    std::string_view From(u32 position) const {
        if (position > length())
            ThrowOutOfRange(true);
        return view().substr(position);
    }

    Rep* m_pRep = nilrep.AddRef();
};

inline bool operator==(const qjstring& a, const qjstring& b) { return a.view() == b.view(); }
inline bool operator==(const qjstring& a, const char* text) { return a.view() == text; }
inline bool operator<(const qjstring& a, const qjstring& b) { return a.rep() != b.rep() && a.compare(b) < 0; }
inline qjstring operator+(qjstring a, const qjstring& b) { return a += b; }
std::ostream& operator<<(std::ostream& stream, const qjstring& text);

/// Formats into one of a few buffers that are used in turn; what does not fit is cut.
[[gnu::format(printf, 1, 2)]] const char* va(const char* format, ...);
/// Formats into `buffer`, cutting what does not fit.
[[gnu::format(printf, 3, 4)]] void sprintf(char* buffer, std::size_t size, const char* format, ...);

/// Each byte's lower-case form; filled while a TableCharConverterInit exists.
extern char fast_tolower[256];

inline qjstring ToLower(qjstring text) {
    char* characters = text.MakeUnique();
    for (u32 i = 0; i < text.length(); ++i)
        characters[i] = fast_tolower[static_cast<u8>(characters[i])];
    return text;
}

namespace init_support {
struct TableCharConverterInit {
    TableCharConverterInit();
};
}  // namespace init_support

}  // namespace com

extern const com::qjstring EMPTY_STRING;

inline com::qjstring UIntToString(u32 value) { return com::va("%u", value); }
