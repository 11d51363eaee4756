#pragma once

#include <optional>

#include "monsters/bodies/person_physics.h"
#include "monsters/monster_body.h"

namespace mvx {

/// A body that crawls over floors, walls and ceilings, and through creatures. Its contact is the wall ahead.
class MvxMonsterBodyClimber : public IMvxBaseMonsterBody {
public:
    MvxMonsterBodyClimber(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    void Sync(u32 now) override;
    /// It presses against its surface as it goes. While it touches nothing the command is dropped.
    void SetVelocity(const mt::Vector3& velocity) override;
    mt::Vector3 GetVelocity() const override { return m_Body.GetVelocity(); }
    void SetFootPosition(const mt::Vector3& position) override { m_Body.SetFootPosition(position); }
    mt::Vector3 GetFootPosition() const override { return m_Body.GetFootPosition(); }
    mt::Box3D GetBox() const override { return m_Body.GetBox(); }
    void SetUpVector(const mt::Vector3& up) override { m_vecUp = m_vecPrevUp = up; }
    mt::Vector3 GetUpVector() const override { return m_vecUp; }
    bool GetContactPoint(mt::Vector3* normal) const override;

    bool IsClimbing() const override { return true; }
    bool IsCrouching() const override { return m_Body.IsSitting(); }

    eg::EntityRef CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const override;
    eg::EntityRef CheckPath(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) const override;

    void BinarySerialize(io::MemArchive& archive) override;

protected:
    /// More than any cosine.
    static constexpr float NO_COSINE = 2;

    mt::Vector3 GetOutwardNormal(u32 point) const { return -m_Body.GetPoint(point).normal; }
    /// From 0 for a surface that stands across the one it was on, to 1 for one that is parallel.
    float GetLikenessToFloor(const mt::Vector3& normal) const { return std::abs(mt::Dot(normal, m_vecPrevUp)); }

    ph::DCreepBody m_Body;
    u32 m_uiContactCount = 0;       ///< As of the last `Sync`.
    mt::Vector3 m_vecMoveVelocity;  ///< The last command that it took.

private:
    void FollowFloor();
    /// The outward normal of the surface that `GetContactPoint` is to report.
    virtual std::optional<mt::Vector3> ChooseContact() const;

    u32 m_uiReserved = 0;  ///< Only saved.
    mt::Vector3 m_vecUp = mt::Vector3::x0y1z0;
    mt::Vector3 m_vecPrevUp = mt::Vector3::x0y1z0;  ///< Before the last `Sync`.
    std::optional<mt::Vector3> m_vecContactNormal;
};

}  // namespace mvx
