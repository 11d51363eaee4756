/*
 * Carries a creature through its tick: it takes over the current placement, moves the model there,
 * publishes the box, probes the ground and then works off the queued damage. The members
 * m_vecOrigin and m_angles are the state behind this, and UpdateVisual turns the origin into
 * m_matWorld, which the mesh and the hit test share. Teleports, sounds and visibility changes
 * enter through calls of their own and are passed on to scripts as events.
 */
#include "creatures/creature2.h"

#include "creatures/creature_variables.h"
#include "engine/ai.h"

namespace mvx {

// Reading the lens variables here gives the eyes a field of view and clip planes before the first
// UpdateCamera. The id makes the default name, so id 7 yields "Creature2_7".
Creature2::Creature2() : eg::Eyes("creature2") {
    SetContent(eg::EF_CREATURE | eg::EF_BOT | eg::EF_ANIMATED);
    m_sClassCategory = "CreatureClasses";
    ReadLensVariables();
    m_sName = com::va("Creature2_%u", GetId());
    VO_Enable(vm::VO_TRACK_DISTANCE, true);
}

void Creature2::OnLightUpdate() {
    eg::Entity::OnLightUpdate();
    UpdateVisual();
}

void Creature2::TimeTick() {
    eg::SubclassEntity::TimeTick();
    // Both getters are virtual, so a subclass that answers with the place of its body has it
    // copied into the members that UpdateVisual reads.
    m_vecOrigin = GetOrigin();
    m_angles = GetAngles();
    EnableTimeTick(true);
    UpdateVisual();
    // Must follow UpdateVisual, because the hit test places the body regions by m_matWorld.
    ProcessDamageQueue();
}

void Creature2::OnDelete() {
    eg::SubclassEntity::OnDelete();
    ReleaseBot();
}

void Creature2::Ed_OnEnterEditor() {
    if (smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim())
        controller->StopAllChannels();
}

void Creature2::LogObjectInfo(rtl::Log& log) const {
    eg::Object::LogObjectInfo(log);
    log.Entry("type", 1, IsHero() ? "^6hero" : "^6bot");
    if (m_animatedMesh.GetModelInstance())
        m_animatedMesh.LogObjectInfo(log, 2);
}

void Creature2::SetAngles(const mt::Angles& angles) {
    m_angles = angles;
    OnLightUpdate();
}

void Creature2::Teleport(const TeleportDescription& description) {
    // An ignored way back fires no events and leaves the angles alone.
    if (TakeReversal(description))
        return;
    const mt::Vector3 from = description.fromPosition, to = description.toPosition;
    // Stored before the events fire, so that a handler which sends the creature straight back
    // already meets the new pair.
    m_vecLastTeleportFrom = from;
    m_vecLastTeleportTo = to;

    const mt::Angles angles = GetAnglesAfter(description);
    if (description.absoluteAngles)
        SetAngles(angles);
    FireScriptEvent(IsHero() ? "OnBeginTeleportPlayer" : "OnBeginTeleportCharacter", from, to);
    SetPositionAndAngles(to, angles);
    FireScriptEvent(IsHero() ? "OnEndTeleportPlayer" : "OnEndTeleportCharacter", from, to);
}

/// Two teleports that lead into each other would otherwise throw the creature back and forth for ever.
bool Creature2::TakeReversal(const TeleportDescription& description) {
    // After a teleport from A to B, one from B to A matches on both ends and is dropped. The
    // comparison is exact, so a slightly different end point counts as a new teleport.
    if (description.toPosition != m_vecLastTeleportFrom || description.fromPosition != m_vecLastTeleportTo)
        return false;
    // Forgets the pair, since no ordinary position has this x. A second try at the same way back
    // therefore goes through.
    m_vecLastTeleportFrom.x = m_vecLastTeleportTo.x = mt::FLOAT_MAX;
    return true;
}

mt::Angles Creature2::GetAnglesAfter(const TeleportDescription& description) const {
    const mt::Angles &from = description.fromAngles, &to = description.toAngles, &own = GetAngles();
    if (description.absoluteAngles)
        return {0, to.pitch, to.yaw};
    // Turns the creature by the difference between the two ends: with an own yaw of 30, from 90 to
    // 180 gives 120. Roll is kept, and the sums are not wrapped here.
    return {own.roll, own.pitch + to.pitch - from.pitch, own.yaw + to.yaw - from.yaw};
}

void Creature2::UpdateVisual() {
    // Translation only, whereas OnHeavyUpdate builds the matrix from the origin and the angles.
    m_matWorld = mt::MatrixAf::FromTranslation(m_vecOrigin);
    MeshModel* model = GetMeshModel();
    if (model)
        model->SetModelMatrix(m_matWorld, false);
    m_animatedMesh.Update();
    if (model)
        PublishBox(*model);
    ProbeGround();
}

void Creature2::PublishBox(const MeshModel& model) {
    mt::Box3D box;
    if (!model.GetModelBox(box))
        return;
    if (m_pBotObject)
        m_pBotObject->SetPortalDistance(VO_GetDistance());
    VO_Update(box);
}

void Creature2::ProbeGround() {
    const mt::Vector3 down{0, -mc_step_down_pick_lenght.GetFloat(), 0};
    const wgd::WGActorIDSkipper skipper(this);
    // A miss resets the point, so that ground found in an earlier tick does not linger.
    if (!wgd::WGEngine::Get().DirRayPickShort(GetOrigin(), down, &m_groundPoint, &skipper))
        m_groundPoint = {};
}

std::optional<wgd::WGIntersectPoint> Creature2::PlayFootStep(const mt::Vector3& ray, physmat::ExtObjectHitData data) {
    const wgd::WGActorIDSkipper skipper(this);
    wgd::WGIntersectPoint surface;
    // The caller cannot tell this case from a step that was played, as both return nullopt.
    if (!m_constData || !wgd::WGEngine::Get().DirRayPickShort(GetOrigin(), ray, &surface, &skipper))
        return std::nullopt;
    if (!surface.HasMaterial())
        return surface;

    // The foot touches at the same place as the surface and differs only in its material, which
    // comes from the bot file.
    wgd::WGIntersectPoint foot = surface;
    foot.physMaterial = m_constData->GetFootStepMaterial();
    data.action = physmat::ExtObjectHitData::Action::FOOTSTEP;
    physmat::g_pDispatcher->Dispatch(surface, foot, data);
    return std::nullopt;
}

void Creature2::UpdateCamera() {
    m_vecEyesPosition = GetCameraPosition();
    m_eyesAngles = GetCameraAngles();
    ReadLensVariables();
}

void Creature2::ReadLensVariables() {
    m_fFov = cl_fov.GetFloat();
    m_fZNear = cl_fZNear.GetFloat();
    m_fZFar = cl_fZFar.GetFloat();
}

void Creature2::SetSpectated(bool spectated) {
    // The mesh hears of a change only, not of a repeated value.
    if (std::exchange(m_bSpectated, spectated) != spectated)
        m_animatedMesh.SetSpectated(spectated);
}

void Creature2::OnSoundEvent(u32 code) { FireScriptEvent("OnSoundEvent", code, GetOrigin(), IsHero()); }

void Creature2::OnVisualStateChanged(bool visible) {
    m_animatedMesh.Turn(visible, m_bSpectated);
    FireScriptEvent("OnVisualStateChanged", visible);
}

void Creature2::OnVisualDistanceChanged(int from, int to) { FireScriptEvent("OnVisualDistanceChanged", from, to); }

void Creature2::OnVisualActiveDistanceChanged(int from, int to) {
    FireScriptEvent("OnVisualActiveDistanceChanged", from, to);
}

}  // namespace mvx
