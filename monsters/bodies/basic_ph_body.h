/*
 * Declares a bot's body as a thin layer over a physics person. Commands go straight to m_Body, but
 * what is read back comes in two kinds: velocity, box, climbing and crouching are live, while foot
 * position and flying are as of the last Sync. Callers that mix the two may see them differ within
 * a tick.
 */
#pragma once

#include "monsters/bodies/person_physics.h"
#include "monsters/bodies/pos_smoother.h"
#include "monsters/monster_body.h"

/// A body that walks, falls and jumps by the same physics as the player's.
class MvxMosterBasicPhBody : public mvx::IMvxBaseMonsterBody {
public:
    MvxMosterBasicPhBody(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    void Sync(u32 now) override;
    // Takes effect in the physics body at once and replaces the command before it.
    void SetVelocity(const mt::Vector3& velocity) override { m_Body.SetVelocityImmediatelly(velocity); }
    mt::Vector3 GetVelocity() const override { return m_Body.GetVelocity(); }
    /// `GetFootPosition` catches up at the next `Sync`.
    void SetFootPosition(const mt::Vector3& position) override { m_Body.SetFootPosition(position); }
    mt::Vector3 GetFootPosition() const override { return m_vecFootPos; }
    // Comes from the physics body, so it need not stand exactly on the smoothed foot position.
    mt::Box3D GetBox() const override { return m_Body.GetBox(); }
    mt::Vector3 GetUpVector() const override { return m_Body.GetGroundNormal(); }

    bool IsFlying() const override { return m_bFlying; }
    bool IsClimbing() const override { return m_Body.IsClimbing(); }
    bool IsCrouching() const override { return m_Body.IsSitting(); }

    void SetPhysicsEnabled(bool on) override { m_Body.Turn(on); }
    void SetFilter(bool collideWithPlayer) override;

    bool CheckJump(const mt::Vector3& target, mt::Vector3* velocity, float maxUpSpeed,
                   float maxForwardSpeed) const override;
    bool JumpTo(const mt::Vector3& target) override;
    // Makes no check of its own: the velocity should come from a CheckJump that succeeded.
    void Jump(const mt::Vector3& velocity) override { m_Body.Jump(velocity); }

    bool IsValidPosition(const cd2::CDUserAbstr* filter) const override { return m_Body.IsValidPosition(filter); }
    bool CheckStep(const mt::Vector3& step) const override;
    eg::EntityRef CheckTranslation(const mt::Vector3& target, const cd2::CDUserAbstr* filter) const override;
    eg::EntityRef CheckPath(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) const override;

    void BinarySerialize(io::MemArchive& archive) override;

protected:
    // Holds the true position; m_vecFootPos only follows it.
    ph::DPersonBody m_Body;

private:
    void UpdateSmoothingRange();
    bool HasHitSomethingInTheAir() const;

    bool m_bFlying = false;    ///< As of the last `Sync`.
    bool m_bReserved = false;  ///< Only saved.
    // Not saved: after loading it resumes from m_vecFootPos.
    BodyPosSmoother m_Smoother;
    mt::Vector3 m_vecFootPos;  ///< Smoothed.
    // Used only for the smoothing range, when the console sets none.
    float m_fWidth;
};
