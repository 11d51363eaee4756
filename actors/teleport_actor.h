#pragma once

#include "actors/trigger_volume.h"
#include "engine/ai/ai_manager.h"
#include "engine/kernel/base_teleport.h"

namespace eg {

/// A box that sends each creature that enters it to a receiver, provided that there is room.
class TeleportActor final : public BaseTeleport, public dbg::User3D, public cd2::ICDVolumeEventHandler {
public:
    QJ_REFLECTED_ENTITY;

    TeleportActor();
    ~TeleportActor() override;

    bool QueryBox(mt::Box3D& box) const override;
    bool QueryObb(mt::Obb& box) const override;
    void OnHeavyUpdate() override;

    const TeleportDescription& GetTeleportDescription() const override { return m_description; }
    bool IsInAI() const override { return m_bInAI; }

private:
    // Each answers whether its signal was heard.
    bool OnCmdTurnOn(const Signal& message);
    bool OnCmdTurnOff(const Signal& message);

    void OnEnter(EntityRef entity) override;
    void OnLeave(EntityRef /*entity*/) override {}
    bool CanTeleport(const BaseCreature& creature) const;

    /// Does nothing while it holds a registration.
    void RegisterWithAI();
    void WithdrawFromAI();

    mt::Vector3 m_vecOrigin;
    mt::Vector3 m_vecScale{1, 1, 1};  ///< Half the size of its own box, and the whole size of the receiver's.
    mt::Angles m_angles;
    mt::Angles m_transDir;  ///< Nothing reads it.
    bool m_bOn = true;
    bool m_bOnlyReceiverAngles = false;
    bool m_bInAI = true;
    mt::Vector3 m_vecReceiverOrigin;
    mt::Angles m_receiverAngles;

    fpp<cd2::TriggerVolume> m_pVolume;
    int m_iAIHandle = ai::QJAIManagerAbst::NO_TELEPORT;
};

}  // namespace eg
