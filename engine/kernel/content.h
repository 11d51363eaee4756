#pragma once

#include "binding/qjstring.h"

// The bits of an entity's content word, which is what filters, volumes and the crosshair test.
namespace eg {

constexpr u32 EF_MOVABLE = 0x10;
constexpr u32 EF_TELEPORT = 0x20;
constexpr u32 EF_CREATURE = 0x40;
constexpr u32 EF_RAG_DOLL = 0x80;
constexpr u32 EF_CRATE = 0x100;
constexpr u32 EF_USABLE = 0x400;
constexpr u32 EF_HIGHLIGHTED = 0x800;
constexpr u32 EF_BANNED = 0x1000;
constexpr u32 EF_DANGEROUS = 0x2000;
constexpr u32 EF_PLAYER = 0x4000;
constexpr u32 EF_BOT = 0x8000;
constexpr u32 EF_ANIMATED = 0x100000;
constexpr u32 EF_GEOMETRY = 0x200000;
constexpr u32 EF_EVERYTHING = 0xFFFFFFFF;

/// Reads words such as "banned dangerous"; false if one of them names no bit.
bool StringToContent(const com::qjstring& text, u32& content);

}  // namespace eg
