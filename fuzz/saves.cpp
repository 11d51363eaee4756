// Loads damaged saves. An input is a choice among real saves of small scenes, and a list of wounds to give it behind
// the checksum. It must load, or be refused with the running level kept; either way the game must go on.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstring>

#include "fuzz/play.h"
#include "fuzz/silence.h"
#include "headless/kernel/clock.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/save_game.h"
#include "tests/support/running_game.h"

namespace {

constexpr double SECONDS_BETWEEN_SAVES[] = {0.1, 0.4, 0.9};
constexpr std::size_t MAX_SAVES = 256;
constexpr u32 FRAME_MS_AFTER_LOADING = 50;
constexpr int MAX_WOUNDS = 4;  ///< With more, hardly a save would load.
constexpr std::size_t MAX_SMEAR = 16;
constexpr int MAX_NUDGE = 8;  ///< Makes of an id, a state or a count another that is nearly right.

/// As floats: NaN, the infinities, the largest, a huge, a tiny and a negative one. As counts most are far too many.
/// The last is the highest id.
constexpr u32 NASTY_WORDS[] = {0x7FC00000, 0x7F800000, 0xFF800000, 0x7F7FFFFF,
                               0x5F000000, 1,          0xBF800000, 0,
                               0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, headless::SAVED_ID_LIMIT - 1};
/// A run of one of these is a nasty float wherever the float begins: NaN, huge, large, tiny or zero, of either sign.
constexpr u8 NASTY_BYTES[] = {0xFF, 0x7F, 0xFE, 0x5F, 0x4F, 0xCB, 0x1F, 0x80, 0};

/// Each scene of saves.lua, saved at each of SECONDS_BETWEEN_SAVES.
std::vector<std::string> PlayAndSave() {
    std::vector<std::string> saves;
    for (int scene = 1;; ++scene) {
        const RunningGame game;
        fuzz::PlayScript("saves");
        game->RunText(com::va("return Populate(%d)", scene), "fuzz", 1);
        lua_State* state = lua::GetSeniorVM();
        const bool played = lua_toboolean(state, -1) != 0;
        lua_pop(state, 1);
        if (!played)
            break;
        for (const double seconds : SECONDS_BETWEEN_SAVES) {
            game->Wait(seconds);
            saves.emplace_back(headless::UnsealSave(headless::SaveLevel()));
        }
    }
    for (const std::string& contents : saves) {
        const RunningGame game;
        fuzz::PlayScript("saves");
        headless::LoadLevel(headless::SealSave(contents));  // Throws if even a sound save is refused.
    }
    return saves;
}

void Wound(std::string& contents, FuzzedDataProvider& input) {
    enum class Kind { SMEAR, NASTY_WORD, NUDGE, ANY_BYTE, kMaxValue = ANY_BYTE };
    const auto at = input.ConsumeIntegralInRange<std::size_t>(0, contents.size() - 1);
    const std::size_t room = contents.size() - at;
    switch (input.ConsumeEnum<Kind>()) {
        case Kind::SMEAR: {
            const u8 byte = input.PickValueInArray(NASTY_BYTES);
            std::memset(&contents[at], byte, std::min(room, input.ConsumeIntegralInRange(sizeof(u32), MAX_SMEAR)));
            break;
        }
        case Kind::NASTY_WORD: {
            const u32 word = input.PickValueInArray(NASTY_WORDS);
            std::memcpy(&contents[at], &word, std::min(room, sizeof word));
            break;
        }
        case Kind::NUDGE:
            contents[at] = static_cast<char>(contents[at] + input.ConsumeIntegralInRange(-MAX_NUDGE, MAX_NUDGE));
            break;
        case Kind::ANY_BYTE:
            contents[at] = input.ConsumeIntegral<char>();
            break;
    }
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
    // One byte picks among so many. ./dev seeds the corpus with each of its values, so as to start from every save.
    if (SAVES.size() > MAX_SAVES) {
        std::fprintf(stderr, "saves.lua makes %zu saves, more than the %zu that one byte picks\n", SAVES.size(),
                     MAX_SAVES);
        std::abort();
    }

    FuzzedDataProvider input(data, size);
    std::string contents = SAVES[input.ConsumeIntegralInRange<std::size_t>(0, SAVES.size() - 1)];
    const int sequel = input.ConsumeIntegral<u8>();
    for (int wounds = 0; wounds < MAX_WOUNDS && input.remaining_bytes() > 0; ++wounds)
        Wound(contents, input);

    const RunningGame game;
    fuzz::PlayScript("saves");
    game->RunText("require('stage').hero()", "fuzz");
    const std::vector<u32> before = GetActorIds();
    try {
        headless::LoadLevel(headless::SealSave(contents));
    } catch (const QJException& error) {
        if (*error.what() == '\0' || GetActorIds() != before)
            std::abort();
        game->Wait(0);
        return 0;
    }
    headless::SetFrameLength(FRAME_MS_AFTER_LOADING);
    game->RunText(com::va("PlayOn(%d)", sequel), "fuzz");
    // Refusing the next bad save means putting this level back, so whatever has loaded must load again.
    headless::LoadLevel(headless::SaveLevel());
    return 0;
}
