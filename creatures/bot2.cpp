/*
 * Gives a bot its brain, takes it away, and passes moves, damage, collision checks and water on to
 * it. OnHeavyUpdate drops the old brain, lets the base class update, and calls CreateMonster only
 * if there is a model and a bot item, so m_pMonster may stay empty afterwards. The forwarding
 * methods therefore test it on each call and fall back to doing nothing or to a neutral answer.
 */
#include "creatures/bot2.h"

#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_debug_yaw("bot2_debug_yaw", "0", "", "special");

constexpr int MONSTER_TEAM = 100;

}  // namespace

void Bot2::OnHeavyUpdate() {
    // A nonzero value replaces all the angles, not just the yaw; 0 means off, so a yaw of 0 cannot
    // be forced.
    if (bot2_debug_yaw.GetFloat() != 0)
        m_angles = {.yaw = bot2_debug_yaw.GetFloat()};
    // The old brain goes while its model and its AI bot still stand, whether or not there will be a new one.
    m_pMonster.Reset();
    SetStateBits(STATE_HEARS_ANIMATIONS, false);
    Creature2::OnHeavyUpdate();
    m_uiTime = eg::g_pTimeManager->GetTime();

    smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    if (!controller)
        return;
    VO_Enable(vm::VO_TRACK_ACTIVE_DISTANCE, true);
    if (!GetBotItem()) {
        *rtl::g_pError << "Fatal Error: DAM file [" << controller->GetModel().GetName() << "] not contain BotType ["
                       << m_sBotFilename << "]\n";
        return;
    }

    CreateMonster();
    SetTeam(MONSTER_TEAM);
    ReplayParameters();
    controller->UpdateAnimation(m_uiTime, true);
    // ApplyDamage takes this as the health before the first blow.
    m_fLastHealth = GetHealth();
    UpdateVisual();
}

void Bot2::CreateMonster() {
    m_sBuiltBotType = m_sBotType;
    m_sBuiltBodyType = m_sBodyType;
    m_pMonster.Reset(new MvxBaseMonster2(this, m_sBotType, m_sBodyType));
    // The brain must hang under m_partFace first, since the broadcast below goes out from that
    // root.
    m_pMonster->AttachTo(&m_partFace);
    m_pMonster->EnsureParts();
    m_partFace.BroadcastBotCreated();
    if (m_vecStartSpeed.Length() > 0)
        m_pMonster->MoveBody(m_vecStartSpeed);
}

void Bot2::OnDelete() {
    if (m_pMonster)
        m_pMonster->NotifyDelete();
    m_pMonster.Reset();
    Creature2::OnDelete();
}

// The brain is always one blow behind: from 100, a blow of 30 reaches it as 100 and 100, and the
// next, once the health is 70, as 100 and 70.
void Bot2::ApplyDamage(const eg::Damage* damage) {
    Creature2::ApplyDamage(damage);
    if (m_pMonster && damage) {
        m_pMonster->OnDamage(static_cast<u32>(damage->hitBox), m_fLastHealth, GetHealth(),
                             damage->issuer.As<eg::BaseCreature>());
    }
    m_fLastHealth = GetHealth();
}

bool Bot2::QueryBox(mt::Box3D& box) const {
    box = VO_GetBox();
    return true;
}

void Bot2::SetPositionAndAngles(const mt::Vector3& position, const mt::Angles& /*angles*/) {
    if (m_pMonster)
        m_pMonster->SetFootPosition(position);
}

void Bot2::SetMoveDirection(mt::Angles angles, float speed) {
    if (m_pMonster)
        m_pMonster->MoveBody(mt::AnglesToDirection(angles) * speed);
}

mt::Vector3 Bot2::GetLastVelocity() { return m_pMonster ? m_pMonster->GetLastVelocity() : mt::Vector3{}; }

mt::Vector3 Bot2::GetVelocity() { return m_pMonster ? m_pMonster->GetLastVelocity2() : mt::Vector3{}; }

eg::EntityRef Bot2::CheckMove(const mt::Vector3& target, const cd2::CDUserAbstr* filter) {
    return m_pMonster ? m_pMonster->CheckTranslation(target, filter) : eg::EntityRef();
}

eg::EntityRef Bot2::CheckMove2(const std::vector<mt::Vector3>& points, const cd2::CDUserAbstr* filter) {
    return m_pMonster ? m_pMonster->CheckPath(points, filter) : eg::EntityRef();
}

bool Bot2::CheckBodyStep(const mt::Vector3& step) {
    const IMvxBaseMonsterBody* body = m_pMonster ? m_pMonster->GetBody() : nullptr;
    return !body || body->CheckStep(step);
}

// The bots without a brain share one stub, so GetWeaponItem can hand out the address without a
// test.
IMvxMonsterWeapon& Bot2::GetWeapon() {
    static IMvxMonsterWeapon_Stub s_noWeapon;
    return m_pMonster ? *m_pMonster->GetWeapon() : s_noWeapon;
}

// An entry without a brain is not remembered, so a brain built later is not told of it here.
void Bot2::EnterWater(const eg::EntityRef& water) {
    if (!water || !m_pMonster)
        return;
    m_pMonster->OnEnterWater(water);
    m_partFace.BroadcastEnterWater();
}

void Bot2::LeaveWater(const eg::EntityRef& water) {
    if (!water || !m_pMonster)
        return;
    m_pMonster->OnLeaveWater(water);
    m_partFace.BroadcastLeaveWater();
}

// An empty choice names no bot, and a single character, such as "1", names each one; anything
// longer must equal the AI name.
bool Bot2::IsNamedBy(const com::qjstring& choice) const {
    return !choice.empty() && (choice.length() == 1 || choice == GetAIName());
}

bool Bot2::HasMonsterOrComplain(const char* method) const {
    if (!m_pMonster)
        *rtl::g_pLog << method << "called before creating bot, call ignored.\n";
    return static_cast<bool>(m_pMonster);
}

}  // namespace mvx
