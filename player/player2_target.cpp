/*
 * Finds what the crosshair points at, classifies it and passes the result on to usable objects and
 * scripts. Each command casts one ray from the eye: a hit renews the distance, the target lock and
 * the kind of target, while a miss counts as nothing aimed at. SetUseTarget then delivers presses
 * and moves the focus, and ReportTargetChange comes last because it compares the outcome with what
 * was last reported.
 */
#include "engine/gui.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"
#include "player/player2.h"

namespace mvx {
namespace {

const rtl::QJBBVar pl_lockTargetTime("pl_lockTargetTime", "1500", "N", "Lock time for auto-aiming rocket launcher");
const rtl::QJBBVar eg_debugTracing("eg_debugTracing");

constexpr float CROSSHAIR_REACH = 1000;
/// A content word that passes for a creature's, besides eg::EF_CREATURE.
constexpr u32 CONTENT_CHARACTER = 0x8;

void ShowDebugLine(u32 line, const com::qjstring& text) {
    // There may be no GUI manager, and then the text is dropped.
    if (eg::g_pGUIManager)
        eg::g_pGUIManager->UpdateDebugMessage(line, text);
}

void BlankDebugLines(u32 count) {
    static const com::qjstring BLANK = "\n";
    for (u32 line = 0; line < count; ++line)
        ShowDebugLine(line, BLANK);
}

}  // namespace

void Player2::UpdateTarget(const ControlCommand& command) {
    const mt::Vector3 eye = GetEyePos();
    const mt::Vector3 ray = mt::AnglesToDirection(GetAngles()) * CROSSHAIR_REACH;
    const wgd::WGActorIDSkipper skipSelf(this);
    // Cleared first, so that after a miss no entity of the previous command is left for
    // ReportTargetChange and the push code to find.
    m_pick = {};
    if (wgd::WGEngine::Get().DirRayPickShort(eye, ray, &m_pick, &skipSelf))
        AimAtPick(eye, ray, command);
    else
        AimAtNothing(command);
    ReportTargetChange();
}

void Player2::AimAtNothing(const ControlCommand& command) {
    m_fTargetDist = CROSSHAIR_REACH;
    if (eg_debugTracing.IsOn()) {
        ShowDebugLine(0, "material: 'no intersection'\n");
        ShowDebugLine(1, "actor: 'no '\n");
    } else {
        BlankDebugLines(2);
    }
    SetUseTarget({}, static_cast<int>(TargetKind::NOTHING), command);
}

void Player2::AimAtPick(const mt::Vector3& eye, const mt::Vector3& ray, const ControlCommand& command) {
    // The ray is CROSSHAIR_REACH long, so a fraction of 0.25 means a distance of 250.
    m_fTargetDist = CROSSHAIR_REACH * m_pick.fraction;
    m_targetEntity = m_pick.entity;
    UpdateLock();
    if (!eg_debugTracing.IsOn())
        BlankDebugLines(3);
    else if (eg::g_pGUIManager)
        eg::PrintDebugTrace(*eg::g_pGUIManager, eye, ray);
    // An unclassified pick skips SetUseTarget, which leaves the kind, the focus and the buttons
    // untouched for this command.
    if (const std::optional<TargetKind> kind = ClassifyPick(eye))
        SetUseTarget(m_targetEntity, static_cast<int>(*kind), command);
}

// Runs only when the ray hits something, so a miss changes neither the lock nor its time.
void Player2::UpdateLock() {
    const u32 now = eg::g_pTimeManager->GetHeroTime();
    if (m_pick.entity.As<eg::BaseCreature>()) {
        m_lockTarget = m_pick.entity;
        m_uiLastLockTime = now;
    } else if (now - m_uiLastLockTime > static_cast<u32>(pl_lockTargetTime.GetInt())) {
        m_lockTarget = {};
    }
}

/// Nothing leaves the kind as it was. Within reach the whole content word decides, beyond it single bits.
std::optional<Player2::TargetKind> Player2::ClassifyPick(const mt::Vector3& eye) const {
    const eg::Entity* entity = m_pick.entity.Get();
    if (!entity)
        return TargetKind::NOTHING;
    // Tested before the reach, so a highlighted entity counts as such at any distance the ray
    // covers.
    if (entity->HasContent(eg::EF_HIGHLIGHTED))
        return TargetKind::HIGHLIGHTED;
    if (!IsPickInReach(eye)) {
        if (entity->HasContent(eg::EF_CRATE))
            return TargetKind::DISTANT_CRATE;
        return entity->HasContent(eg::EF_BOT) ? ClassifyCreature() : TargetKind::NOTHING;
    }
    // The word has to match exactly: an entity with EF_USABLE and one more bit falls to the
    // default.
    switch (entity->GetContent()) {
        case CONTENT_CHARACTER:
        case eg::EF_CREATURE:
            return ClassifyCreature();
        case eg::EF_MOVABLE:
        case eg::EF_CRATE:
            return TargetKind::MOVABLE;
        case eg::EF_USABLE:
            return TargetKind::USABLE;
        default:
            return TargetKind::NOTHING;
    }
}

std::optional<Player2::TargetKind> Player2::ClassifyCreature() const {
    const auto* creature = m_pick.entity.As<eg::BaseCreature>();
    if (!creature)
        return std::nullopt;
    return creature->GetTeam() == GetTeam() ? TargetKind::FRIEND : TargetKind::ENEMY;
}

bool Player2::IsPickInReach(const mt::Vector3& from) const {
    // Compares squares to spare the root: with a use length of 5, a point 3 across and 4 down
    // gives 25 and is just within reach.
    return (m_pick.point - from).LengthSquared() <= mt::Square(m_fUseLength);
}

void Player2::SetUseTarget(eg::EntityRef target, int kind, const ControlCommand& command) {
    m_iTargetKind = static_cast<TargetKind>(kind);
    const bool hadFocus = m_iUseTargetKind == TargetKind::USABLE;
    auto* usable = m_iTargetKind == TargetKind::USABLE ? target.As<eg::Usable>() : nullptr;
    // Needs the USABLE kind from the command before, so a press in the very command that turns to
    // a usable from another kind is not delivered.
    if (usable && hadFocus) {
        if (command.buttons2 & BUTTON_USE)
            usable->UsePress(*this);
        if (command.word10 & BUTTON_USE)
            usable->UseRelease(*this);
    }
    if (m_iTargetKind == m_iUseTargetKind && target == m_useTarget)
        return;
    // The old object loses the focus before the new one gains it, and m_useTarget must still hold
    // the old one here.
    if (auto* focused = hadFocus ? m_useTarget.As<eg::Usable>() : nullptr)
        focused->FocusOut(*this);
    if (usable) {
        m_useTarget = target;
        usable->FocusIn(*this);
    }
    m_iUseTargetKind = m_iTargetKind;
}

void Player2::ReportTargetChange() {
    if (m_pick.entity == m_lastTarget && m_iUseTargetKind == m_iLastTargetKind)
        return;
    // The remembered values are replaced before the event is fired, so a handler that asks for
    // them already finds the new ones.
    const eg::EntityRef oldTarget = std::exchange(m_lastTarget, m_pick.entity);
    const TargetKind oldKind = std::exchange(m_iLastTargetKind, m_iUseTargetKind);
    FireScriptEvent("OnTargetChanged", oldTarget, static_cast<int>(oldKind), m_lastTarget,
                    static_cast<int>(m_iLastTargetKind));
}

}  // namespace mvx
