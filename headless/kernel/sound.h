#pragma once

#include <optional>
#include <vector>

#include "engine/kernel/sound.h"

namespace headless {

struct SoundSettings {
    com::qjstring file;
    bool useWorldTime = false;
    bool playOnce = true;
    int loopCount = -1;
    float minDistance = 0;
    float maxDistance = 0;
};

/// What a speaker would play.
struct Sound final : eg::SoundInstance {
    enum class State { PLAYING, ENDING_LOOP, STOPPED };

    void Stop() override { state = State::STOPPED; }
    void StopAtLoopEnd() override { state = State::ENDING_LOOP; }

    SoundSettings settings;
    std::optional<mt::Vector3> position;
    State state = State::PLAYING;
};

/// The sounds that were started last, oldest first.
const std::vector<fpp<Sound>>& GetRecentSounds();

void StartSound();
void StopSound();

}  // namespace headless
