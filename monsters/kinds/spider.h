#pragma once

#include "engine/runtime/debug_draw.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Wanders over floors, walls and ceilings, and on a floor runs from an enemy that comes near.
class Spider final : public mvx::IMvxMonster {
public:
    explicit Spider(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void SmoothUp(const mt::Vector3& up, u32 elapsedMs);
    void Crawl(const mt::Vector3& up);
    void FollowSurface(const mt::Vector3& up);
    void TurnAtRandom(const mt::Vector3& up);
    void Flee(const mt::Vector3& up);
    void Visualize(const mt::Vector3& up);

    u32 m_uiLastThinkTime = 0;
    std::shared_ptr<dbg::Context> m_pDebugContext = dbg::GetDebugDevice().CreateContext();
    u32 m_uiNextTurnTime = 0;          ///< On the engine's clock.
    mt::Vector3 m_vecPrevUp{0, 1, 0};  ///< Of the surface that the velocity lies in.
    mt::Vector3 m_vecVelocity{0, 0, 1};
    mt::Vector3 m_vecSmoothUp;  ///< What the model is given.
    bool m_bSmoothUpValid = false;
};

}  // namespace mvx_monster
