/*
 * Flies a bat in two stages per step: Steer turns and moves it, then Fly picks the direction it
 * wants from the enemy's range and the weapon's reload, to take effect in the next step. Dodges
 * and strafes arrive outside Think and hold their direction by putting off the steering's next
 * probe. While the AI is not active, Think skips both stages and pins the model to its home
 * matrix.
 */
#include "monsters/kinds/bat.h"

#include "monsters/kinds/kind_support.h"
#include "monsters/monster_weapon.h"

namespace mvx_monster {
namespace {

const rtl::QJBBVar Bat_Visualize("Bat_Visualize", "0", "D", "Show additional info about 'Bat' monster");
const rtl::QJBBVar Bat_CheckAhead("Bat_CheckAhead", "2", "D", "Bat monster");
const rtl::QJBBVar Bat_AngleVel("Bat_AngleVel", "8", "D", "Bat monster");
const rtl::QJBBVar Bat_CheckDelay("Bat_CheckDelay", "200", "D", "Bat monster");
const rtl::QJBBVar Bat_Radius("Bat_Radius", "4", "D", "Bat monster");
const rtl::QJBBVar Bat_InitiallyInactive("Bat_InitiallyInactive", "1", "A", "Bat monster");

// Must stay below the variables it is built from, since constants in one file are initialized in
// the order they are written.
const FlyerSteering::Tuning TUNING{
    .checkAhead = Bat_CheckAhead, .angleVel = Bat_AngleVel, .checkDelay = Bat_CheckDelay, .usesTimer = true};

constexpr u32 NEARLY_READY_MS = 500;
// For unit vectors this is about 84 degrees: directions closer together than that count as the
// same, and TurnIfApart leaves them alone.
constexpr float APART_COS = 0.1f;
constexpr float MIN_SIDEWAYS = 0.001f;
constexpr u32 DODGE_GRACE_MS = 2000;  ///< In which it does not count as stuck.
constexpr float WATER_DAMAGE = 1000000;

/// From -0.5 up to 0.5.
float RandomSwerve() { return static_cast<float>(mt::g_Rnd.rand() % 1000) * 0.001f - 0.5f; }

}  // namespace

Bat::Bat(mvx::IMvxMonsterClient* client)
    : IMvxMonster(client),
      m_fRunSpeed(BotItem().GetRunSpeed()),
      m_steering(*client, TUNING),
      m_matHome(Model().GetModelMatrix()),
      m_fFlyRadius(Bat_Radius.GetFloat()) {
    AI().SetBehaviorFlag("Move", false);
    if (Bat_InitiallyInactive.IsOn())
        AI().SetBehaviorFlag("Enemy", false);
}

void Bat::Think(BotControlRecord& /*record*/) {
    if (!AI().TestState(ai::IToAI::STATE_ACTIVE)) {
        Body().MoveBody({});
        Model().SetOverrideMatrix(m_matHome);
        return;
    }
    // Lifts the override that the sleeping branch sets; otherwise the model would stay at home
    // while the body flies.
    Model().SetOverrideMatrix(std::nullopt);
    Steer();
    Fly();
}

void Bat::Steer() {
    m_steering.Steer();
    m_fSpeed = m_fRunSpeed;
    m_steering.Advance(m_fSpeed);
}

void Bat::Fly() {
    const RelationRecord* enemy = GetClient()->GetTargetRange();
    if (!enemy)
        return;
    // The first case that fits wins. With 400 ms of reload left, the bat turns to its enemy even
    // inside the fly radius, because that test comes before the distance. If none fits, it keeps
    // the direction it has.
    if (enemy->TestFlag())
        SetDirection(mt::Vector3::x0y1z0);
    else if (IsWithin(enemy, RelationRecord::RANGE_CLOSE))
        Swerve(enemy->GetMatrix());
    else if (GetClient()->GetWeapon()->GetReloadRemaining() < NEARLY_READY_MS)
        TurnIfApart(enemy->GetDirection());
    else if (enemy->GetDistance() > m_fFlyRadius)
        Circle(enemy->GetMatrix());
}

void Bat::Swerve(const mt::MatrixAf& frame) {
    const float right = RandomSwerve();
    const float up = RandomSwerve();
    // The -1 outweighs the sideways parts, which reach 0.5 at most, so in the frame's coordinates
    // the direction stays within about 35 degrees of the negative z axis.
    TurnIfApart(frame.TransformPoint(mt::Vector3{right, up, -1}.Normalized()));
}

void Bat::Circle(const mt::MatrixAf& frame) {
    const std::optional<mt::MatrixAf> toFrame = frame.Inverse();
    // Acts only while the wanted direction points against the frame's forward axis. The negated
    // comparison also returns when the product is not a number.
    if (!toFrame || !(mt::Dot(frame.GetForward(), m_steering.GetDesired()) < 0))
        return;
    mt::Vector3 across = toFrame->TransformPoint(m_steering.GetDesired());
    across.z = 0;
    // If the frame is a pure rotation, the product tested in TurnIfApart equals the sideways
    // length. A local (0.03, 0.04, z) has length 0.05, below 0.1, so the bat turns to (0.6, 0.8,
    // 0); with (0.3, 0.4, z) it is 0.5 and nothing changes. A length near zero gives no direction
    // to normalize, hence the fixed axis.
    TurnIfApart(frame.TransformPoint(across.Length() < MIN_SIDEWAYS ? mt::Vector3{1, 0, 0} : across.Normalized()));
}

void Bat::SetDirection(const mt::Vector3& direction) {
    // The target heading starts the turn at the next Steer; the desired direction is what the next
    // probe starts from. With only the first set, that probe would turn the bat back.
    m_steering.SetTargetHeading(direction);
    m_steering.SetDesired(direction);
}

void Bat::TurnIfApart(const mt::Vector3& direction) {
    if (mt::Dot(m_steering.GetDesired(), direction) < APART_COS)
        SetDirection(direction);
}

void Bat::HoldDirection(const mt::Vector3& direction, float value) {
    SetDirection(direction);
    // Lasts for one wait only, as the next probe writes the tuned delay back.
    m_steering.GetCheckTimer().SetDelay(FlyerSteering::StrafeTime(m_fRunSpeed, value));
}

void Bat::Strafe(const mvx::ActionRecord& action) {
    if (!GetClient()->IsWhole())
        return;
    if (action.value <= 0) {
        m_steering.ProbeAtOnce();
        Steer();
    } else if (const std::optional<mt::Vector3> side = m_steering.FindStrafeDirection()) {
        HoldDirection(*side, action.value);
    }
}

// The weapon's range serves as the value that sets how long the dodge is held. It has to be
// positive, or SelectAction would take its other branch and probe.
void Bat::OnShot(const mt::Vector3& /*direction*/) { SelectAction({GetClient()->GetWeapon()->GetMaxRange(), true}); }

void Bat::SelectAction(const mvx::ActionRecord& action) {
    if (!GetClient()->IsWhole())
        return;
    if (action.value <= 0) {
        helpers::CTimer& timer = m_steering.GetCheckTimer();
        // Brings the probe forward but never puts it off: at 4200 a deadline of 5000 becomes 4200,
        // while one of 4000 stays.
        timer.SetDeadline(std::min(timer.GetDeadline(), timer.ParentNow()));
        Steer();
    } else if (const RelationRecord* enemy = GetClient()->GetTargetRange()) {
        Dodge(enemy->GetMatrix(), action.value);
    }
}

void Bat::Dodge(const mt::MatrixAf& frame, float value) {
    const std::array candidates{-frame.GetForward(), frame.GetRight(), -frame.GetRight(), mt::Vector3::x0y1z0};
    helpers::CShuffler shuffler(candidates.size());
    // Takes the first direction with room for a step, in the shuffler's order. If none has room,
    // heading, timer and stuck check are left as they were.
    for (std::size_t tries = 0; tries < candidates.size(); ++tries) {
        const mt::Vector3& direction = candidates[shuffler.Get()];
        if (Body().CheckStep(direction)) {
            HoldDirection(direction, value);
            Body().SuspendStuckCheck(DODGE_GRACE_MS);
            return;
        }
    }
}

void Bat::OnEnterWater() {
    eg::BaseCreature& bot = CreatureOf(*GetClient());
    eg::Damage damage;
    damage.type = eg::DAMAGE_GENERIC;
    damage.amount = WATER_DAMAGE;
    damage.point = bot.GetOrigin();
    bot.MakeDamage(damage);
}

bool Bat::HandleParamF(const com::qjstring& name, float value) {
    // True means the name is known, not that the bat moved: Strafe may find no free side. False
    // passes the parameter on to the nodes below.
    if (name == "Strafe")
        Strafe({value, true});
    else if (name == "FlyRadius")
        m_fFlyRadius = value;
    else
        return false;
    return true;
}

void Bat::BinarySerialize(io::MemArchive& archive) {
    // The order and the padding are the saved layout. The check timer and the fly radius are not
    // part of it, so a loaded bat keeps the ones it already has.
    archive.Transfer(m_fRunSpeed, m_fSpeed);
    m_steering.TransferDirections(archive);
    archive.Transfer(io::Padding<4>{}, m_matHome);
}

}  // namespace mvx_monster
