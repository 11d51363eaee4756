// Loads damaged saves. An input is a choice among a few real saves, and a list of wounds to give it behind the
// checksum. It must load, or be refused with the running level kept; either way the game must go on.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "fuzz/silence.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/save_game.h"
#include "tests/support/running_game.h"

namespace {

constexpr int MOMENTS = 4;
constexpr double SECONDS_BETWEEN_MOMENTS = 0.4;
constexpr double SECONDS_AFTER_LOADING = 0.05;

/// As floats: NaN, the infinities, the largest, a huge, a tiny and a negative one. As counts most are far too many.
constexpr u32 NASTY_WORDS[] = {0x7FC00000, 0x7F800000, 0xFF800000, 0x7F7FFFFF, 0x5F000000, 1,
                               0xBF800000, 0,          0xFFFFFFFF, 0x80000000, 0x7FFFFFFF};

std::vector<std::string> PlayAndSave() {
    const RunningGame game;
    game->RunFile(FUZZ_DIR "/saves.lua");
    game->RunText("Populate()", "fuzz");
    std::vector<std::string> contents;
    for (int moment = 0; moment < MOMENTS; ++moment) {
        contents.emplace_back(headless::UnsealSave(headless::SaveLevel()));
        game->Wait(SECONDS_BETWEEN_MOMENTS);
    }
    return contents;
}

void Wound(std::string& contents, FuzzedDataProvider& input) {
    enum class Kind { NASTY_WORD, ANY_WORD, ANY_BYTE, CUT, kMaxValue = CUT };
    const auto at = input.ConsumeIntegralInRange<std::size_t>(0, contents.size() - sizeof(u32));
    const Kind kind = input.ConsumeEnum<Kind>();
    const u32 word = kind == Kind::NASTY_WORD ? input.PickValueInArray(NASTY_WORDS) : input.ConsumeIntegral<u32>();
    if (kind == Kind::CUT)
        contents.erase(at + sizeof(u32), word);
    else
        std::memcpy(&contents[at], &word, kind == Kind::ANY_BYTE ? 1 : sizeof word);
}

std::vector<u32> GetActorIds() {
    std::vector<u32> ids;
    headless::ForEachEntity([&ids](const eg::Entity& entity) { ids.push_back(entity.GetId()); });
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const Silence silence;
    static const std::vector<std::string> SAVES = PlayAndSave();

    FuzzedDataProvider input(data, size);
    std::string contents = SAVES[input.ConsumeIntegralInRange(0, MOMENTS - 1)];
    while (input.remaining_bytes() > 0)
        Wound(contents, input);

    const RunningGame game;
    game->RunFile(FUZZ_DIR "/saves.lua");
    game->RunText("require('stage').hero()", "fuzz");
    const std::vector<u32> before = GetActorIds();
    try {
        headless::LoadLevel(headless::SealSave(contents));
    } catch (const QJException& error) {
        if (*error.what() == '\0' || GetActorIds() != before)
            std::abort();
    }
    game->Wait(SECONDS_AFTER_LOADING);
    return 0;
}
