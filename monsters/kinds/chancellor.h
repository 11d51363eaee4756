#pragma once

#include "engine/ai/to_ai.h"
#include "monsters/monster.h"
#include "monsters/rail_path.h"

namespace mvx_monster {

/// Rides the loop of way points that "CyclePath" names while its enemy is far, and stops when it comes near.
class Chancellor final : public mvx::IMvxMonster {
public:
    explicit Chancellor(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamStr(const com::qjstring& name, const com::qjstring& value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    ai::BodySpeed Ride(BotControlRecord& record, u32 now);

    float m_fWalkSpeed;
    mvx::CRailPath m_RailPath;
    mt::Smoother m_Smoother;  ///< Trails the point on the path.
    bool m_bSmootherStarted = false;
    mt::Vector3 m_vecStart;  ///< Where it first thought.
    bool m_bStarted = false;
};

}  // namespace mvx_monster
