#pragma once

#include "monsters/bodies/climber_body.h"

namespace mvx {

/// A climber that can let go and jump. Its contact is the surface most across its own, ahead or not.
class MvxMonsterBodyCreep final : public MvxMonsterBodyClimber {
public:
    using MvxMonsterBodyClimber::MvxMonsterBodyClimber;

    /// Without the pressing, and also in the air.
    void SetVelocityNow(const mt::Vector3& velocity);
    void SetStick(bool on) override { m_Body.SetMagneticEnable(on); }
    /// It takes the velocity of the jump, not a target.
    bool JumpTo(const mt::Vector3& velocity) override;

    bool IsFlying() const override { return m_uiContactCount == 0; }
    bool IsClimbing() const override { return false; }

private:
    std::optional<mt::Vector3> ChooseContact() const override;
};

}  // namespace mvx
