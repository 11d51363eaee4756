/*
 * Times a weapon's attack by the clock passed to Update and holds the matching modifier on the
 * attached controller. StartAttack begins a swing, Update ends it after its full length and
 * announces the shot, and EndAttack starts the recovery and announces that the action is done.
 */
#include "engine/animation/weapon_animation.h"

#include "binding/archive.h"
#include "headless/animation/anim_controller.h"

namespace headless {
namespace {

constexpr u32 SWING_MS = 300;
constexpr u32 RECOVERY_MS = 100;

/// Every mode of attack is the same swing.
class WeaponAnimation final : public smd::IWeaponAnimation {
public:
    void Attach(smd::QJSmdAnimController* controller) override { m_controller.Set(controller); }

    State Update(u32 now) override {
        // The caller gets the state from before this update, so the update that ends a swing still
        // answers ATTACKING.
        const State before = GetState();
        m_uiNow = now;
        // A swing begun at 1000 goes on at 1299 and gives its shot at 1300. Clearing the flag
        // first keeps the shot to one for each swing.
        if (m_bAttacking && now - m_uiStart >= SWING_MS) {
            m_bAttacking = false;
            m_shot.Announce({});
        }
        return before;
    }
    State GetState() const override { return m_bAttacking ? State::ATTACKING : State::IDLE; }
    bool IsReady() const override { return !m_bAttacking; }

    void StartAttack(int /*mode*/) override {
        m_bAttacking = true;
        // No time is passed in, so the swing counts from the last update.
        m_uiStart = m_uiNow;
        Play(smd::MODIFIER_ATTACK, SWING_MS);
    }
    void EndAttack(int /*mode*/) override {
        // Ending the attack before the swing is over means that no shot is announced.
        m_bAttacking = false;
        Play(smd::MODIFIER_POSTATTACK, RECOVERY_MS);
        m_done.Announce({});
    }

    evtdrv::TEventHandler& GetActionDone() override { return m_done; }
    evtdrv::TEventHandler& GetActionShot() override { return m_shot; }
    void Serialize(io::MemArchive& archive) override { archive.Transfer(m_bAttacking, m_uiStart, m_uiNow); }

private:
    void Play(const smd::QJSmdAnimModifier& modifier, u32 milliseconds) {
        if (AnimController* controller = AnimController::From(m_controller.Get()))
            controller->HoldModifier(modifier, milliseconds);
    }

    hrc::CReference<smd::QJSmdAnimController> m_controller;
    bool m_bAttacking = false;
    u32 m_uiStart = 0;
    u32 m_uiNow = 0;  ///< Of the last update.
    Announcer m_done{"animWeaponActionDone"};
    Announcer m_shot{"animWeaponActionShot"};
};

}  // namespace
}  // namespace headless

smd::IWeaponAnimation* smd::IWeaponAnimation::Create() { return new headless::WeaponAnimation; }
