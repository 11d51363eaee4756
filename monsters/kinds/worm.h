#pragma once

#include "binding/event_handler.h"
#include "monsters/kinds/end_of_walk.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Crawls straight ahead until it has gone far enough or is stopped, and buries itself for good.
/// Parameters: "MaxWalkDistance", "WormBuryAnimation".
class Worm final : public mvx::IMvxMonster, private TEvtAnimationDone {
public:
    explicit Worm(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    bool HandleParamStr(const com::qjstring& name, const com::qjstring& value) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    /// True when the walk is over.
    bool WalkStep();
    void StartBury();
    /// Listens to the ends of its model's animations, the bury's and any later one.
    void HearAnimationEnds();
    void OnAnimationDone(const evtdrv::Event& event) override;

    float m_fMaxWalkDistSq = 100;
    bool m_bBuried = false;
    mt::Vector3 m_vecStart;
    mt::Vector3 m_vecVelocity;  ///< Units per second, fixed at creation.
    mt::Vector3 m_vecLastFoot = NO_FOOT_POSITION;
    com::qjstring m_sBuryAnimation = "down";
};

}  // namespace mvx_monster
