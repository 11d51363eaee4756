#pragma once

#include "monsters/kinds/flyer_steering.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Cruises in its water, homes in on an enemy at middle range, and stops to bite one that is close.
class NeoShark final : public mvx::IMvxMonster {
public:
    explicit NeoShark(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    void OnStuck() override { m_steering.ProbeAtOnce(); }
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void Attack(BotControlRecord& record, const mt::Vector3& direction);
    void Swim(BotControlRecord& record);

    float m_fRunSpeed;
    float m_fWalkSpeed;
    float m_fSpeed = m_fRunSpeed;  ///< Of the last command.
    FlyerSteering m_steering;
};

}  // namespace mvx_monster
