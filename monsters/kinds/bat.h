#pragma once

#include "monsters/kinds/flyer_steering.h"
#include "monsters/monster.h"

namespace mvx_monster {

/// Hangs where it was placed until the AI wakes it; then it flutters about its enemy, and dodges after each
/// shot. Water kills it. Parameters: "Strafe", "FlyRadius".
class Bat final : public mvx::IMvxMonster {
public:
    explicit Bat(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    bool HandleParamF(const com::qjstring& name, float value) override;
    void OnEnterWater() override;
    void OnStuck() override { m_steering.ProbeAtOnce(); }
    void OnShot(const mt::Vector3& direction) override;
    /// Dodges.
    void SelectAction(const mvx::ActionRecord& action) override;
    void Strafe(const mvx::ActionRecord& action) override;
    void BinarySerialize(io::MemArchive& archive) override;

private:
    void Steer();
    void Fly();
    void Swerve(const mt::MatrixAf& frame);
    void Circle(const mt::MatrixAf& frame);
    void Dodge(const mt::MatrixAf& frame, float value);

    void SetDirection(const mt::Vector3& direction);
    /// Only if it does not want to go roughly that way already.
    void TurnIfApart(const mt::Vector3& direction);
    /// Keeps the probe from undoing the turn for a while.
    void HoldDirection(const mt::Vector3& direction, float value);

    float m_fRunSpeed;
    float m_fSpeed = 0;  ///< Of the last command.
    FlyerSteering m_steering;
    mt::MatrixAf m_matHome;  ///< The pose in which it sleeps.
    float m_fFlyRadius;      ///< Beyond this it does not fly away from its enemy.
};

}  // namespace mvx_monster
