#pragma once

#include <algorithm>
#include <cstring>
#include <new>

#include "binding/numeric.h"

namespace io {

/// The bytes of an archive: appended at the end, read from the front.
class MemRawBuffer {
public:
    MemRawBuffer() = default;
    MemRawBuffer(const MemRawBuffer&) = delete;
    MemRawBuffer& operator=(const MemRawBuffer&) = delete;
    ~MemRawBuffer() { Deallocate(m_pData); }

    /// A first block is exactly as large as asked; a later one is twice that.
    void Reserve(std::uint64_t size) {
        constexpr std::uint64_t LARGEST = 0xFFFFFFFF;
        if (size <= m_uiCapacity)
            return;
        if (size > LARGEST)
            throw std::bad_alloc();
        const auto capacity = static_cast<u32>(m_uiCapacity == 0 ? size : std::min(2 * size, LARGEST));
        u8* block = Allocate(capacity);
        std::copy_n(m_pData, m_uiSize, block);
        Deallocate(m_pData);
        m_pData = block;
        m_uiCapacity = capacity;
    }

    void Append(const void* bytes, u32 count) {
        const u32 size = m_uiSize;
        if (count > m_uiCapacity - size) [[unlikely]]
            Reserve(std::uint64_t{size} + count);
        std::copy_n(static_cast<const u8*>(bytes), count, m_pData + size);
        m_uiSize = size + count;
    }

    /// Returns how many bytes there were to copy.
    u32 Read(void* bytes, u32 count) {
        const u32 position = m_uiReadPosition;
        count = std::min(count, m_uiSize - position);
        std::copy_n(m_pData + position, count, static_cast<u8*>(bytes));
        m_uiReadPosition = position + count;
        return count;
    }

    /// From now on the position is the next byte to read, starting with the first.
    void StartReading() {
        m_bReading = true;
        m_uiReadPosition = 0;
    }

    u32 GetPosition() const { return m_bReading ? m_uiReadPosition : m_uiSize; }
    u32 GetBytesLeft() const { return m_uiSize - m_uiReadPosition; }
    const u8* GetData() const { return m_pData; }
    u32 GetSize() const { return m_uiSize; }
    u32 GetCapacity() const { return m_uiCapacity; }

    static u8* Allocate(u32 size);
    static void Deallocate(u8* block) noexcept;

private:
    u8* m_pData = nullptr;
    u32 m_uiSize = 0;
    u32 m_uiCapacity = 0;
    u32 m_uiReadPosition = 0;
    bool m_bReading = false;
};

}  // namespace io
