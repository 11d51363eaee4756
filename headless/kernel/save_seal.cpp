/*
 * Puts a 12-byte header before the contents of a save and checks it on the way back. Signature,
 * length and checksum are tested in that order, and the first mismatch decides the error.
 */
#include <bit>
#include <cstring>

#include "binding/exceptions.h"
#include "headless/kernel/save_game.h"

namespace headless {
namespace {

static_assert(std::endian::native == std::endian::little, "saved numbers are copied as they lie in memory");

struct Seal {
    u32 signature;
    u32 length;  ///< Of the contents, which follow.
    u32 checksum;
};

constexpr u32 SIGNATURE = 0x3153564D;  // "MVS1"

/// FNV-1a.
u32 Checksum(std::string_view bytes) {
    constexpr u32 OFFSET_BASIS = 2166136261;
    constexpr u32 PRIME = 16777619;
    u32 hash = OFFSET_BASIS;
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<u8>(byte)) * PRIME;
    return hash;
}

}  // namespace

std::string SealSave(std::string_view contents) {
    const Seal seal{SIGNATURE, static_cast<u32>(contents.size()), Checksum(contents)};
    return std::string(reinterpret_cast<const char*>(&seal), sizeof seal).append(contents);
}

std::string_view UnsealSave(std::string_view save) {
    Seal seal{};
    // A shorter save leaves the seal zeroed, so the signature test refuses it before substr could
    // start past the end.
    if (save.size() >= sizeof seal)
        std::memcpy(&seal, save.data(), sizeof seal);
    if (seal.signature != SIGNATURE)
        throw readError("this is not a save");
    const std::string_view contents = save.substr(sizeof seal);
    if (seal.length != contents.size())
        throw readError("the save has the wrong length");
    if (seal.checksum != Checksum(contents))
        throw readError("the save has the wrong checksum");
    // This is a view into the caller's save, which must outlive it.
    return contents;
}

}  // namespace headless
