#pragma once

#include "engine/animation/bot_item.h"
#include "monsters/monster_body.h"

namespace mvx {

/// A body without physics: it goes where it is told, through anything.
class MvxMosterBodyEasy final : public IMvxBaseMonsterBody {
public:
    MvxMosterBodyEasy(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    void Sync(u32 now) override;
    void SetVelocity(const mt::Vector3& velocity) override { m_vecVelocity = velocity; }
    mt::Vector3 GetVelocity() const override { return m_vecVelocity; }
    /// The box follows at the next `Sync`. A position that is not finite is refused.
    void SetFootPosition(const mt::Vector3& position) override;
    mt::Vector3 GetFootPosition() const override { return m_vecPosition; }
    mt::Box3D GetBox() const override { return m_WorldBox; }

    void BinarySerialize(io::MemArchive& archive) override;

private:
    mt::Vector3 m_vecPosition;
    mt::Vector3 m_vecVelocity;
    u32 m_uiLastTime;
    mt::Box3D m_Box;  ///< Relative to the feet.
    mt::Box3D m_WorldBox;
};

}  // namespace mvx
