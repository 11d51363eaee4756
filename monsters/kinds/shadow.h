#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Glides over the ground at one speed, bouncing off what it meets; near its enemy it homes in and attacks.
class Shadow final : public mvx::IMvxMonster {
public:
    explicit Shadow(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void MoveStep();
    void TurnTo(const mt::Vector3& target);
    /// Lays the velocity level, keeping its length.
    void NormalizeHeading();

    mt::Vector3 m_vecVelocity;
};

}  // namespace mvx_monster
