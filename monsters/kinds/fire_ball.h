#pragma once

#include "monsters/kinds/flyer_steering.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Flies at its enemy without ever stopping, and attacks in every step that finds it close.
/// Parameter: "Strafe".
class FireBall final : public mvx::IMvxMonster {
public:
    explicit FireBall(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void OnStuck() override { m_steering.ProbeAtOnce(); }
    void Strafe(const mvx::ActionRecord& action) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    float m_fRunSpeed;
    FlyerSteering m_steering;
};

}  // namespace mvx_monster
