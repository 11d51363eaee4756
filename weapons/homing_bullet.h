#pragma once

#include <optional>

#include "weapons/bullet.h"

namespace mvx {

class Creature2;

/// A rocket that turns towards the centre of its target. It homes only if the player fired it and the target
/// is a creature, and then "origin" moves along with it; otherwise it flies as any bullet. Its script also
/// hears "OnTargetLost".
class HomingBullet final : public Bullet {
public:
    QJ_REFLECTED_ENTITY;

    /// Decides whether it homes. Whatever its new target, it goes on from where it is.
    void OnUpdateProperties(bool heavy) override;
    void OnAfterLoading() override;
    bool Fly(float now) override;

private:
    void MoveOriginToRocket();
    void MoveOriginToStart();
    bool Home(float now);
    void Steer(float seconds);

    eg::EntityRef m_target;
    float m_fTorque = 10;  ///< The share of its velocity's error that a second removes.
    bool m_bNoHoming = true;

    eg::ObjectReference<Creature2> m_pTargetCreature;  ///< `m_target` as of the last update.
    std::optional<float> m_lastStepTime;               ///< On the bullets' clock; none before its first step.
    bool m_bOriginFollows = false;                     ///< "origin" is where it is, not where it started.
};

}  // namespace mvx
