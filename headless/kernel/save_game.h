#pragma once

#include <string>
#include <string_view>

// A save holds the clock, the generator and the actors, sealed with a length and a checksum.
namespace headless {

/// Throws an ArchiveSizeError where the save would be longer than the engine's texts can be, and a writeError where
/// the memory runs out; the level is then as it was.
std::string SaveLevel();
/// Replaces the actors. Throws a QJException for a bad save, and the running level is then as it was.
/// No game code may be running.
void LoadLevel(std::string_view save);

/// Makes a save of any contents, and so lets a test or a fuzzer past the checksum.
std::string SealSave(std::string_view contents);
/// The contents. Throws readError if the save was cut or altered.
std::string_view UnsealSave(std::string_view save);

}  // namespace headless
