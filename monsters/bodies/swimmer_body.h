#pragma once

#include <vector>

#include "monsters/bodies/person_physics.h"
#include "monsters/monster_body.h"

namespace mvx {

/// A body without weight that keeps its top under water while the bot lives, and floats up when it is dead.
class MvxMonsterBodySwimmer final : public IMvxBaseMonsterBody {
public:
    MvxMonsterBodySwimmer(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    void Sync(u32 now) override;
    /// It takes effect at the next `Sync`.
    void SetVelocity(const mt::Vector3& velocity) override { m_vecVelocity = velocity; }
    /// The command, whatever became of it.
    mt::Vector3 GetVelocity() const override { return m_vecVelocity; }
    void SetFootPosition(const mt::Vector3& position) override { m_Body.SetFootPosition(position); }
    mt::Vector3 GetFootPosition() const override { return m_Body.GetFootPosition(); }
    mt::Box3D GetBox() const override { return m_Body.GetBox(); }

    /// It notes the box that the actor has now. An actor without one is logged and passed over.
    void EnterWater(const eg::EntityRef& water) override;
    void LeaveWater(const eg::EntityRef& water) override;

    /// Neither no step, nor a step up near the surface, is free.
    bool CheckStep(const mt::Vector3& step) const override;
    eg::EntityRef CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const override;

    void BinarySerialize(io::MemArchive& archive) override;

private:
    struct Water {
        eg::EntityRef entity;
        mt::Obb box;
    };

    /// Whether the point so far above its feet is in water.
    bool IsInWaterAt(float height) const;
    void Float(bool submerged);

    ph::DPersonBody m_Body;
    std::vector<Water> m_Waters;  ///< In the order of entering. Not saved.
    mt::Vector3 m_vecVelocity;
    float m_fFloatHeight = 0;  ///< Of its feet, once its dead body has surfaced; 0 before.
};

}  // namespace mvx
