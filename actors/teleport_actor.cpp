/*
 * Sends creatures from a box to a receiver and tells the AI manager about the link. OnHeavyUpdate
 * works out the description, both boxes and the registration from the editor's fields. The volume
 * then calls OnEnter, which asks CanTeleport, moves the creature and fires evt_teleported. The
 * commands switch the volume and the registration together. At most one registration is held at a
 * time, and m_iAIHandle records it.
 */
#include "actors/teleport_actor.h"

#include "binding/signal_names.h"
#include "creatures/collision_query.h"
#include "engine/kernel/base_creature.h"
#include "engine/kernel/class_items.h"

namespace eg {
namespace {

// Nothing reads these two.
const rtl::QJBBVar a_debugTeleport("a_debugTeleport", "0", "N", "Draw boxes of teleports");
const rtl::QJBBVar a_TeleportChangeStateDelay("a_TeleportChangeStateDelay", "3000", "N",
                                              "Delay between teleport states' changes");

constexpr int NO_HANDLE = ai::QJAIManagerAbst::NO_TELEPORT;

}  // namespace

// The spelling "reciver" is part of the property names. Correcting it here alone would break the
// match with data that uses it.
const meta::Table TeleportActor::m_classMetaData{
    "TeleportActor",
    sizeof(TeleportActor),
    &BaseTeleport::m_classMetaData,
    {
        ActorClassInfo("teleporter", ".\\mvx_a_teleport"),
        EntityFactoryAddress<TeleportActor>(),
        meta::TypedValue(STR_META_ACTOR_EDITOR_NAME, "teleporter"),
        EntityFactoryAddress<TeleportActor>(),
        meta::TypedValue(STR_META_ACTOR_DISPLAY_NAME, "Teleport"),
        meta::TypedValue(STR_META_ACTOR_EDITOR_NAME, "teleporter"),
        meta::TypedValue(STR_META_ACTOR_PROPVERSION, 1),
        meta::TypedValue(STR_META_ACTOR_PARENT, "level"),
        meta::TypedValue(STR_META_ACTOR_PARENT, "block"),

        meta::MakeMemberVarField("origin", &TeleportActor::m_vecOrigin, {}, meta::FIELD_POSITION | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("scale", &TeleportActor::m_vecScale, {1, 1, 1}, meta::FIELD_SCALE | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("angles", &TeleportActor::m_angles, {}, meta::FIELD_ORIENTATION | meta::FIELD_HEAVY),
        meta::MakeMemberVarField("transDir", &TeleportActor::m_transDir, {}, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isOn", &TeleportActor::m_bOn, true, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("onlyAngTransPoint", &TeleportActor::m_bOnlyReceiverAngles, false, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("isInAI", &TeleportActor::m_bInAI, true, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("posTransPoint", &TeleportActor::m_vecReceiverOrigin, {}, meta::FIELD_HEAVY),
        meta::MakeMemberVarField("angTransPoint", &TeleportActor::m_receiverAngles, {}, meta::FIELD_HEAVY),

        EntityPropertyMap("transDir", "TransDir"),
        EntityPropertyMap("isOn", "IsOn"),
        EntityPropertyMap("onlyAngTransPoint", "OnlyReciver"),
        EntityPropertyMap("isInAI", "IsInAI"),
        EntityPropertyMap("posTransPoint", "reciver/origin"),
        EntityPropertyMap("angTransPoint", "reciver/angles"),

        MessageHandlerMetaItem(signals::cmd_turn_on, &TeleportActor::OnCmdTurnOn),
        MessageHandlerMetaItem(signals::cmd_turn_off, &TeleportActor::OnCmdTurnOff),
    }};

TeleportActor::TeleportActor() : m_pVolume(cd2::CreateTriggerVolume(mt::Obb(), this)) {
    SetContent(EF_TELEPORT);
    m_pVolume->SetEventHandler(this);
    // The mask is fixed here, whereas a sensor takes its mask from editor fields.
    m_pVolume->SetReactionMask(cd2::REACT_PLAYER | cd2::REACT_BOT);
    // The volume is still off, so this sets the flag and enlists nothing. SetActive decides again
    // when it switches on, and without a mover it comes to the same answer.
    m_pVolume->SetStatic(true);
}

// The registration is given back here, or the AI manager would keep a teleport that no longer
// exists. The handler is cleared because the volume is released after this body and may still send
// exits.
TeleportActor::~TeleportActor() {
    WithdrawFromAI();
    m_pVolume->SetEventHandler(nullptr);
}

bool TeleportActor::QueryBox(mt::Box3D& box) const {
    box = m_teleportBox.GetBounds();
    return true;
}

bool TeleportActor::QueryObb(mt::Obb& box) const {
    box = m_teleportBox;
    return true;
}

void TeleportActor::OnHeavyUpdate() {
    m_description = {.fromPosition = m_vecOrigin,
                     .fromAngles = m_angles,
                     .toPosition = m_vecReceiverOrigin,
                     .toAngles = m_receiverAngles,
                     .absoluteAngles = m_bOnlyReceiverAngles};
    m_vecBaseScale = m_vecScale;
    // The scale counts from the centre here, but is the full size for the receiver. With scale
    // 1,1,2 this box measures 2 by 2 by 4, and the receiver's 1 by 1 by 2.
    m_teleportBox = mt::Obb(mt::MatrixDirectTransform(m_vecOrigin, m_angles, m_vecScale));
    // The upper corner comes first. This box stays upright: the receiver's angles don't turn it.
    m_receiverBox = mt::Box3D(m_vecReceiverOrigin + m_vecScale / 2, m_vecReceiverOrigin - m_vecScale / 2);

    // RegisterWithAI does nothing while a handle is held, so without this the manager would keep
    // the box and the receiver from before the update.
    WithdrawFromAI();
    RegisterWithAI();

    // The volume has no mover here, so its local transform is its place in the world. It is set
    // before SetActive, so that the volume is enlisted with the new box.
    m_pVolume->SetLocalTransform(m_teleportBox.matrix.ToAffine());
    m_pVolume->SetActive(m_bOn);
}

bool TeleportActor::OnCmdTurnOn(const Signal& /*message*/) {
    // A repeated command changes nothing, sends nothing and answers false.
    if (std::exchange(m_bOn, true))
        return false;
    m_pVolume->SetActive(true);
    RegisterWithAI();
    return FireEvent({this, signals::evt_turn_on});
}

bool TeleportActor::OnCmdTurnOff(const Signal& /*message*/) {
    if (!std::exchange(m_bOn, false))
        return false;
    m_pVolume->SetActive(false);
    // The registration is still held while listeners run. If one of them sends cmd_turn_on,
    // RegisterWithAI finds the handle and does nothing, and the check below then leaves that
    // registration in place.
    const bool heard = FireEvent({this, signals::evt_turn_off});
    // A listener may have switched it on again.
    if (!m_bOn)
        WithdrawFromAI();
    return heard;
}

void TeleportActor::OnEnter(EntityRef entity) {
    auto* creature = entity.As<BaseCreature>();
    // A creature that is refused stays where it is, without a signal. Nothing here tries again
    // while it stands in the box.
    if (!creature || !CanTeleport(*creature))
        return;
    creature->Teleport(m_description);
    // Sent after the call to Teleport, not before it.
    FireEvent({this, mvx::signals::evt_teleported});
}

bool TeleportActor::CanTeleport(const BaseCreature& creature) const {
    // The hero may pass even when the teleport is kept out of AI use. Other creatures need isInAI.
    if (!creature.IsHero() && !IsInAI())
        return false;
    CollisionHitCollector hits(1);
    // One hit in the receiver's box is enough to refuse, hence a collector made for 1.
    return !CollisionQuery::QueryBox(*cd2::CDEngine::GetCDEngine(), m_receiverBox, m_receiverBox, hits, nullptr);
}

// Without a manager the handle stays at NO_HANDLE, so a later call can still register.
void TeleportActor::RegisterWithAI() {
    if (g_pAIManager && m_iAIHandle == NO_HANDLE)
        m_iAIHandle = g_pAIManager->RegisterTeleport(m_teleportBox, m_vecReceiverOrigin, m_bInAI);
}

void TeleportActor::WithdrawFromAI() {
    // The handle is forgotten even if the manager has gone, so a second call does nothing and a
    // later RegisterWithAI starts afresh.
    const int handle = std::exchange(m_iAIHandle, NO_HANDLE);
    if (g_pAIManager && handle != NO_HANDLE)
        g_pAIManager->UnregisterTeleport(handle);
}

}  // namespace eg
