#pragma once

#include "engine/animation/mesh_model.h"

namespace headless {

/// A model's orientation. It stays a true rotation: a direction that is zero or not finite changes nothing.
class MotionController final : public smd::QJSmdMotionController {
public:
    /// Radians per second.
    static constexpr float TURN_RATE = mt::TWO_PI;

    void LockRotate(bool locked) override { m_bLocked = locked; }
    void Orient(const mt::Vector3& direction) override;
    void SetRotationEnabled(bool on) override { m_bEnabled = on; }
    bool IsRotationEnabled() const { return m_bEnabled; }

    void SetForward(const mt::Vector3& direction);
    /// Rolls it over about its side axis.
    void SetUp(const mt::Vector3& up);

    /// One step of turning: towards the target if there is one, or else, unless locked, along its travel.
    void Turn(const std::optional<mt::Vector3>& target, const mt::Vector3& travel, float seconds);

    const mt::Vector3& GetForward() const { return m_vecForward; }
    mt::MatrixAf GetMatrix(const mt::Vector3& position) const;
    void Serialize(io::MemArchive& archive);

private:
    /// At right angles to the up and the forward direction.
    void UpdateRight();

    mt::Vector3 m_vecForward{0, 0, 1};
    mt::Vector3 m_vecRight{1, 0, 0};
    mt::Vector3 m_vecUp{0, 1, 0};  ///< Of what it stands on; a model that looks up or down leans away from it.
    bool m_bLocked = false;
    bool m_bEnabled = true;
    bool m_bOriented = false;  ///< It has been turned by hand since the last step.
};

}  // namespace headless
