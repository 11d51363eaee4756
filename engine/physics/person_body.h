#pragma once

#include <array>
#include <optional>

#include "engine/collision/contacts.h"
#include "engine/physics/moving_body.h"

namespace ph {

/// The shape and manners of a person body.
struct PersonInit {
    com::qjstring name;
    float height = 0;
    float sitHeight = 0;
    float swimHeight = 0;
    float width = 0;       ///< The whole width for a monster, the radius for the player.
    float kneeHeight = 0;  ///< The highest step that it walks up.
    float braking = 0;  ///< How fast a monster that gets no command slows on the ground, in units per second squared.
    float minFloorCos = 0;  ///< The steepest slope that it stands on.
    u32 filter = 0;         ///< The content bits that it collides with: an entity with any other passes.
    bool isMonster = false;
};

/// A body that walks up steps, sits, swims and climbs ladders. Until `Init` it ignores commands.
class DPersonBody : public DBody {
public:
    void Init(const PersonInit& init);

    /// How far the physics has turned it, in degrees: nothing that it can stand on turns.
    float GetYaw() const { return 0; }

    // A body that is to grow taller does so as soon as there is room.
    void SetSwim(bool on);
    void Sit(bool on);
    bool IsSitting() const { return m_bSitting; }
    bool CanStandUp() const { return HasRoomFor(Posture::STANDING); }

    /// It holds to a climbable wall from when it runs into it until it moves off it or jumps.
    bool IsClimbing() const { return m_bClimbing; }
    /// Points into the ladder.
    mt::Vector3 GetClimbNormal() const { return m_vecClimbNormal; }

    /// Whether it overlaps nothing that the filter counts. In every check a filter takes the place of the
    /// body's own.
    bool IsValidPosition(const cd2::CDUserAbstr* filter) const;
    /// Whether it could move by `translation`; if not, `hits` says what is in the way. Slopes and steps that
    /// it can walk over are not.
    bool CheckTranslation(const mt::Vector3& translation, cd2::CDPointsCollision& hits,
                          const cd2::CDUserAbstr* filter) const;

    void SerializePhysProps(io::MemArchive& archive) override;

protected:
    void Simulate(float seconds) override;
    bool IsHeld() const override { return m_bClimbing; }
    void LetGo() override;
    void FeelSurfaces(BoxMotion& motion) override;

private:
    friend class DRigidEngine;

    enum class Posture { STANDING = 0, SITTING = 1, SWIMMING = 2 };
    using Obstacle = std::optional<cd2::CDPointsCollision::Hit>;

    float GetHeightOf(Posture posture) const { return m_heights[static_cast<int>(posture)]; }
    bool HasRoomFor(Posture posture) const;
    void UpdatePosture();

    Obstacle FindObstacle(const mt::Vector3& from, const mt::Vector3& move, const cd2::CDUserAbstr* filter) const;
    Obstacle FindObstacleOnFoot(const mt::Vector3& from, const mt::Vector3& move, const cd2::CDUserAbstr* filter) const;

    std::array<float, 3> m_heights{};  ///< By posture.
    Posture m_posture = Posture::STANDING;
    bool m_bSitting = false;
    bool m_bSwimming = false;
    bool m_bClimbing = false;
    mt::Vector3 m_vecClimbNormal;
};

}  // namespace ph
