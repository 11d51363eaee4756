#pragma once

#include <array>

#include "engine/physics/person_body.h"

namespace ph {

/// A person body that crawls over floors, walls and ceilings, and around their edges. It lets go of a
/// surface that it is steered away from.
class DCreepBody final : public DPersonBody {
public:
    /// Whether it holds to walls and ceilings, as it does at first. Otherwise it walks and falls.
    void SetMagneticEnable(bool on) { m_bMagnetic = on; }

    bool HasContact() const { return m_uiPointCount != 0; }
    /// One for each surface that it touches, the oldest contact first.
    u32 GetPointsCount() const { return m_uiPointCount; }
    /// Its normal points into the surface.
    const mt::PointInfo& GetPoint(u32 index) const { return m_points.at(index); }

    void SerializePhysProps(io::MemArchive& archive) override;

private:
    static constexpr u32 MAX_SURFACES = 6;

    /// The outward normals of what it touches.
    struct Surfaces {
        std::array<mt::Vector3, MAX_SURFACES> normals;
        u32 count = 0;

        std::span<const mt::Vector3> All() const { return {normals.data(), count}; }
        void Add(const mt::Vector3& normal);
    };

    void Simulate(float seconds) override;
    bool IsHeld() const override { return m_bMagnetic && m_surfaces.count != 0; }
    void LetGo() override;
    void OnPlaced() override;
    void FeelSurfaces(BoxMotion& motion) override;

    void LeaveSurfacesBehind(const mt::Vector3& heading);
    void Touch(const BoxMotion& motion, const mt::Vector3& normal);
    void FollowSurface(BoxMotion& motion, const mt::Vector3& normal);
    void CountPressing(const mt::Vector3& heading);
    bool IsPressing(u32 surface) const;
    void ReportPoints();

    bool m_bMagnetic = true;
    Surfaces m_surfaces;
    mt::Vector3 m_vecHeading;   ///< Of the last frame's command; zero without one.
    u32 m_uiPressedFrames = 0;  ///< For how long that heading has pressed it against a wall.
    std::array<mt::PointInfo, MAX_SURFACES> m_points;
    u32 m_uiPointCount = 0;
};

}  // namespace ph
