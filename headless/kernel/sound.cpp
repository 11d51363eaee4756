/*
 * Plays nothing but remembers what was asked for. Each start makes a Sound with a copy of its
 * template's settings, adds it to a shared list and returns it. Caller and list hold the same
 * object, so a later Stop shows in GetRecentSounds.
 */
#include "headless/kernel/sound.h"

#include "headless/kernel/recent.h"

eg::SoundManager* eg::g_pSoundManager = nullptr;

namespace headless {
namespace {

// Holds references, so a sound lives on after its caller drops it. With 128 listed, the next one
// first pushes out the oldest 64, which leaves 65.
Recent<fpp<Sound>> s_recent;

class Template final : public eg::SoundTemplate {
public:
    explicit Template(const com::qjstring& file) : m_settings{.file = file} {}

    void SetUseWorldTime(bool on) override { m_settings.useWorldTime = on; }
    void SetPlayOnce(bool on) override { m_settings.playOnce = on; }
    void SetLoopCount(int count) override { m_settings.loopCount = count; }
    void SetRange(float minDistance, float maxDistance) override {
        m_settings.minDistance = minDistance;
        m_settings.maxDistance = maxDistance;
    }

    fpp<eg::SoundInstance> Play() override { return Start(std::nullopt); }
    fpp<eg::SoundInstance> PlayAt(const mt::Vector3& position) override { return Start(position); }

private:
    fpp<Sound> Start(const std::optional<mt::Vector3>& position) const {
        const auto sound = MakeCounted<Sound>();
        // Being a copy, it is untouched by later changes to the template.
        sound->settings = m_settings;
        sound->position = position;
        s_recent.Add(sound);
        return sound;
    }

    SoundSettings m_settings;
};

class Manager final : public eg::SoundManager {
public:
    // Every call makes a new template, so settings are not shared between callers that name the
    // same file.
    fpp<eg::SoundTemplate> GetTemplate(const QJFileName& file) override { return new Template(file.path); }
} s_manager;

}  // namespace

const std::vector<fpp<Sound>>& GetRecentSounds() { return s_recent.Get(); }

void StartSound() { eg::g_pSoundManager = &s_manager; }

void StopSound() {
    eg::g_pSoundManager = nullptr;
    s_recent.Clear();
}

}  // namespace headless
