#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "binding/exceptions.h"
#include "binding/math/vector3.h"
#include "binding/object_reference.h"
#include "binding/raw_buffer.h"

namespace io {

/// Stands for N bytes that are written as zero and passed over when read.
template <u32 N>
struct Padding {
    u8 bytes[N] = {};
};

/// Saved as the bytes that it has in memory. It must hold no bool, pointer or padding.
template <class T>
concept PlainBytes =
    std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, bool>;

/// Save data, going out or coming in. It has no tags: the same order in both directions is the whole
/// format, so one `BinarySerialize` serves both.
class MemArchive {
public:
    enum class Mode : u32 { READING = 0, WRITING = 2 };
    static constexpr u32 STATE_FAILED = 4;
    static constexpr u32 STATE_NO_THROW = 8;  ///< Errors are only noted in the state.

    class ArchiveSizeError : public QJFileException {
    public:
        explicit ArchiveSizeError(const com::qjstring& message) : QJFileException("ArchiveSizeError", message) {}
    };

    /// A length or a count, as read, that no save can hold. Its text is the archive's own; `refusal` says which it
    /// was, and where, as a save that holds one is refused.
    template <class Error>
    class Impossible final : public Error {
    public:
        Impossible(const Error& error, const com::qjstring& reason) : Error(error), refusal(reason) {}

        com::qjstring refusal;
    };
    using ImpossibleLength = Impossible<ArchiveSizeError>;
    using ImpossibleCount = Impossible<readError>;

    /// Only error reports work without a buffer.
    MemArchive(const com::qjstring& name, Mode mode, MemRawBuffer* buffer, u32 state = 0)
        : m_uiState(state), m_sName(name), m_mode(mode), m_pBuffer(buffer) {}

    bool IsWriting() const { return m_mode == Mode::WRITING; }
    bool IsReading() const { return !IsWriting(); }
    bool HasFailed() const { return (m_uiState & STATE_FAILED) != 0; }
    u32 GetBytesLeft() const { return m_pBuffer->GetBytesLeft(); }

    /// Writes or reads each value in turn: numbers, vectors, bools, texts, entity references, padding.
    template <class... Values>
    void Transfer(Values&&... values) {
        ((IsWriting() ? Write(values) : Read(values)), ...);
    }

    /// A state whose values run from 0 to `last`, as four bytes. Any other value is a read error.
    template <class Enum>
    void TransferEnum(Enum& value, Enum last) {
        auto word = static_cast<u32>(value);
        Transfer(word);
        if (word <= static_cast<u32>(last))
            value = static_cast<Enum>(word);
        else if (IsReading())
            OnReadError("no such state");
    }

    /// A map kept as pairs of four-byte values in ascending key order. Of equal keys the first read stays.
    template <class Value>
    void TransferIntPairs(std::vector<std::pair<int, Value>>& pairs) {
        static_assert(sizeof(Value) == 4);
        if (IsReading())
            return ReadIntPairs(pairs);
        Write(static_cast<u32>(pairs.size()));
        for (auto& [key, value] : pairs)
            Transfer(key, value);
    }

    template <PlainBytes T>
    void Write(const T& value) {
        WriteRaw(&value, sizeof value);
    }
    void Write(std::same_as<bool> auto value) { Write(u8{value}); }
    void Write(const com::qjstring& text) { WriteString(text); }
    void Write(const eg::EntityRef& entity) { WriteEntityRef(entity); }
    void Write(const std::vector<mt::Vector3>& points) { WriteVector3Array(points); }

    template <PlainBytes T>
    void Read(T& value) {
        ReadRaw(&value, sizeof value);
    }
    void Read(bool& value) {
        u8 byte = value;
        Read(byte);
        value = byte != 0;
    }
    void Read(com::qjstring& text) { ReadString(text); }
    void Read(eg::EntityRef& entity) { ReadEntityRef(entity); }
    void Read(std::vector<mt::Vector3>& points) { ReadVector3Array(points); }

    /// A count, then each element by `transferOne`, which reads or writes the one element it is given.
    /// Read, they replace what `elements` held, as `ReadElements` does.
    template <class Element, class TransferOne>
    void TransferElements(std::vector<Element>& elements, u32 smallestSize, TransferOne transferOne) {
        u32 count = static_cast<u32>(elements.size());
        Transfer(count);
        if (IsReading())
            return ReadElements(elements, count, smallestSize, transferOne);
        for (Element& element : elements)
            transferOne(element);
    }

    /// Replaces `elements` with `count` elements read one after another by `readOne`, as far as the data
    /// goes. Where it runs out is a short read, and those read whole before it stay. Each takes at least
    /// `smallestSize` bytes, so no more room is made than the bytes left could fill: a count that lies
    /// costs nothing.
    template <class Element, class ReadOne>
    void ReadElements(std::vector<Element>& elements, u32 count, u32 smallestSize, ReadOne readOne) {
        elements.clear();
        elements.reserve(std::min(count, GetBytesLeft() / smallestSize));
        for (; count > 0; --count) {
            if (GetBytesLeft() < smallestSize)
                return ReadPastEnd();
            const u32 errors = m_uiErrors;
            readOne(elements.emplace_back());
            if (m_uiErrors != errors)
                return elements.pop_back();
        }
    }

    u32 WriteRaw(const void* bytes, u32 count) {
        m_pBuffer->Append(bytes, count);
        return count;
    }
    u32 ReadRaw(void* bytes, u32 count) {
        if (count <= GetBytesLeft()) [[likely]]
            return m_pBuffer->Read(bytes, count);
        return ReadShort(bytes);
    }
    void WriteSized(const void* bytes, u32 count, bool withLength) {
        if (withLength)
            Write(count);
        WriteRaw(bytes, count);
    }

    void WriteString(const com::qjstring& text) { WriteSized(text.data(), text.length(), true); }
    void ReadString(com::qjstring& text) {
        u32 length = 0;
        Read(length);
        if (length > com::qjstring::max_size)
            return Fail<ArchiveSizeError>({}, STATE_FAILED, IMPOSSIBLE_LENGTH);
        text.resize(std::min(length, GetBytesLeft()));
        ReadRaw(text.MakeUnique(), length);
    }

    void WriteEntityRef(const eg::EntityRef& entity) { WriteString(eg::GetEntityPathString(entity)); }
    void ReadEntityRef(eg::EntityRef& entity);

    void WriteVector3Array(const std::vector<mt::Vector3>& points) {
        Write(static_cast<u32>(points.size()));
        for (const mt::Vector3& point : points)
            Write(point);
    }
    void ReadVector3Array(std::vector<mt::Vector3>& points) {
        u32 count = 0;
        Read(count);
        if (count > MAX_CONTAINER_BYTES / sizeof(mt::Vector3))
            throw ImpossibleCount(readError(), Refusal(IMPOSSIBLE_COUNT));
        ReadElements(points, count, sizeof(mt::Vector3), [&](mt::Vector3& point) { Read(point); });
    }

    void OnReadError(const com::qjstring& message, u32 bits = STATE_FAILED) { Fail<readError>(message, bits); }
    void OnWriteError(const com::qjstring& message, u32 bits = STATE_FAILED) { Fail<writeError>(message, bits); }
    void OnSizeError(const com::qjstring& message, u32 bits = STATE_FAILED) { Fail<ArchiveSizeError>(message, bits); }

    /// The text of an error: the archive's name, the message if there is one, and the position if there is a buffer.
    com::qjstring DescribeError(const com::qjstring& message) const {
        com::qjstring text = message.empty() ? m_sName : m_sName + " - " + message;
        if (m_pBuffer)
            text += com::va(" (current position = 0x%x)", m_pBuffer->GetPosition());
        return text;
    }

private:
    static constexpr u32 MAX_CONTAINER_BYTES = 0xFFFFFFFF;
    static constexpr const char* IMPOSSIBLE_LENGTH = "an impossible length";
    static constexpr const char* IMPOSSIBLE_COUNT = "an impossible count";

    /// What was found, then where, as in "an impossible count: save (current position = 0x8)".
    com::qjstring Refusal(const char* finding) const { return com::qjstring(finding) + ": " + DescribeError({}); }

    void OnShortRead() { OnReadError("amount of read bytes not equal to requested"); }
    [[gnu::noinline]] u32 ReadShort(void* bytes) {
        const u32 count = m_pBuffer->Read(bytes, GetBytesLeft());
        OnShortRead();
        return count;
    }
    /// Takes the few bytes that are left, as reading more than there are would.
    void ReadPastEnd() {
        u8 byte = 0;
        while (m_pBuffer->Read(&byte, 1) > 0)
            continue;
        OnShortRead();
    }
    template <class Value>
    void ReadIntPairs(std::vector<std::pair<int, Value>>& pairs) {
        using Pair = std::pair<int, Value>;
        u32 count = 0;
        Read(count);
        if (count > MAX_CONTAINER_BYTES / sizeof(Pair))
            throw ImpossibleCount(readError("too many pairs"), Refusal(IMPOSSIBLE_COUNT));
        ReadElements(pairs, count, sizeof(Pair), [&](Pair& pair) { Transfer(pair.first, pair.second); });
        std::stable_sort(pairs.begin(), pairs.end(), [](Pair a, Pair b) { return a.first < b.first; });
        const auto sameKey = [](Pair a, Pair b) { return a.first == b.first; };
        pairs.erase(std::unique(pairs.begin(), pairs.end(), sameKey), pairs.end());
    }

    /// With a `finding`, the error is an Impossible one that also says what was found.
    template <class Error>
    void Fail(const com::qjstring& message, u32 bits, const char* finding = nullptr) {
        m_uiState |= bits;
        ++m_uiErrors;
        if (m_uiState & STATE_NO_THROW)
            return;
        if (finding)
            throw Impossible<Error>(Error(DescribeError(message)), Refusal(finding));
        throw Error(DescribeError(message));
    }

    u32 m_uiState;
    com::qjstring m_sName;  ///< Opens every error text.
    Mode m_mode;
    MemRawBuffer* m_pBuffer;
    u32 m_uiErrors = 0;  ///< Thrown or only noted.
};

}  // namespace io
