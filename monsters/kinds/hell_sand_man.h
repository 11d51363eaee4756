#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Is set walking straight ahead, never steers, and attacks while its enemy is near.
class HellSandMan final : public mvx::IMvxMonster {
public:
    explicit HellSandMan(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    mt::Vector3 m_vecVelocity;  ///< What the body was told, once.
};

}  // namespace mvx_monster
