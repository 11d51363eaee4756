#pragma once

#include "engine/animation/weapon_animation.h"
#include "monsters/monster_weapon.h"

/// Swings when the AI asks and its pause is over, and attacks as the swing ends.
class BasicMvxMonsterWeapon final : public mvx::IMvxMonsterWeapon {
public:
    /// The client must be whole.
    explicit BasicMvxMonsterWeapon(mvx::IMvxMonsterClient* client);

    /// A request that comes within the pause starts the pause again.
    void Update(BotControlRecord& record, u32 now) override;
    bool IsReady() const override { return m_pAnimation->IsReady(); }
    u32 GetReloadRemaining() const override;
    int GetRangeQuality(float distance) const override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void Shoot(const MeshModel& model, const mt::Vector3& target, u32 now);
    void TryStartAttack(u32 now);

    TEvtanimWeaponActionDone m_ActionDone;
    TEvtanimWeaponActionShot m_ActionShot;
    u32 m_uiLastAttackTime = 0;  ///< When the pause began.
    int m_iCurrentAttackMode = 0;
    hrc::CAutoPtr<smd::IWeaponAnimation> m_pAnimation{smd::IWeaponAnimation::Create()};
};
