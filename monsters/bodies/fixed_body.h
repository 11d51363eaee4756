/*
 * Declares a monster body that ignores time, velocity and placement, so that what it reports is
 * what its constructor or the archive gave it.
 */
#pragma once

#include "binding/auto_ptr.h"
#include "engine/animation/bot_item.h"
#include "engine/physics/body.h"
#include "monsters/monster_body.h"

namespace mvx {

/// A solid box that nothing moves, not even a teleport.
class MvxFixedMonsterBody final : public IMvxBaseMonsterBody {
public:
    MvxFixedMonsterBody(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    void Sync(u32 /*now*/) override {}
    void SetVelocity(const mt::Vector3& /*velocity*/) override {}
    void SetFootPosition(const mt::Vector3& /*position*/) override {}
    mt::Vector3 GetFootPosition() const override { return m_vecPosition; }
    mt::Box3D GetBox() const override { return m_Box; }

    void BinarySerialize(io::MemArchive& archive) override;

private:
    // Created in the constructor and used without a null check when saving, so it must stay set.
    hrc::CAutoPtr<ph::DStaticBot> m_StaticBot;
    mt::Vector3 m_vecPosition;
    mt::Vector3 m_vecCenter;
    mt::Vector3 m_vecReserved;  ///< Only saved.
    // In world space. The item's width serves for both x and z.
    mt::Box3D m_Box;
};

}  // namespace mvx
