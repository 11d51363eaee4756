/*
 * Brings a bot's visible side up to date: places the model, reports its box and zone to the
 * visibility system, and turns animation events into sounds and footsteps. UpdateVisual runs the
 * steps in order, with the mesh updated before its box is read and its events are taken. The
 * portal distance set here is what the tick later reads as the zone. Footsteps are limited by
 * time, whatever the animation asks for.
 */
#include "creatures/bot2.h"
#include "engine/runtime/console.h"

namespace mvx {
namespace {

const rtl::QJBBVar bot2_unzonedticks("bot2_unzonedticks", "10", "D", "special");

constexpr int ZONE_OF_THE_LOST = 3;  ///< For a bot that the visibility system has long had no place for.
constexpr float EXTRA_LARGE_MARGIN = 2;

// The codes that the handler "OnSoundEvent" gets.
constexpr u32 SOUND_JUMP = 0;
constexpr u32 SOUND_LAND = 1;

}  // namespace

void Bot2::UpdateVisual() {
    // Done even without a monster, so the matrix follows the origin for a bot that is not yet
    // built.
    m_matWorld = mt::MatrixAf::FromTranslation(m_vecOrigin);
    if (!m_pMonster)
        return;
    if (MeshModel* model = GetMeshModel())
        model->SetModelMatrix(m_matWorld, false);
    UpdateVisualObject();
    ProcessAnimEvents();
}

void Bot2::UpdateVisualObject() {
    m_animatedMesh.Update();
    const MeshModel* model = GetMeshModel();
    if (!model)
        return;
    mt::Box3D box;
    if (!model->GetModelBox(box)) {
        const smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
        *rtl::g_pError << "VO_Update not called, for bot "
                       << (controller ? controller->GetModel().GetName() : GetName()) << endl;
        // Leaves before the zone and the box are touched, so the visibility system keeps the
        // values from the last good update.
        return;
    }

    // With the default of 10, the tenth tick in a row without a zone makes the bot lost. It then
    // gets zone 3, which also freezes it under the default bot2_freezezone of 2.
    const bool lost = m_uiUnzonedTicks >= static_cast<u32>(bot2_unzonedticks.GetInt());
    if (m_pBotObject)
        m_pBotObject->SetPortalDistance(lost ? ZONE_OF_THE_LOST : GetActiveDistance());
    if (m_bExtraLargeBox)
        box = box.Grown(EXTRA_LARGE_MARGIN);
    // Stretches the box to take in the centre of the monster's own box, in case the animated mesh
    // has moved away from it.
    if (m_pMonster)
        box.Extend(m_pMonster->GetBox().GetCenter());
    VO_Update(box);
}

void Bot2::ProcessAnimEvents() {
    smd::QJSmdAnimController* controller = m_animatedMesh.GetAnim();
    // Takes events until the queue is empty, so none wait for the next update. Without a
    // controller the loop does not start.
    for (smd::AnimEvent event; controller && controller->PopEvent(event);) {
        switch (event.kind) {
            case smd::AnimEvent::Kind::FOOTSTEP:
                FootStep();
                break;
            case smd::AnimEvent::Kind::JUMP:
                OnSoundEvent(SOUND_JUMP);
                break;
            case smd::AnimEvent::Kind::LAND:
                OnSoundEvent(SOUND_LAND);
                break;
        }
    }
}

void Bot2::FootStep() {
    const MeshModel* model = GetMeshModel();
    // Steps that come too early are dropped, not delayed: after one at 1000 with an interval of
    // 200, an event at 1100 is lost and one at 1200 plays.
    if (!model || m_uiTime < m_uiNextFootStep)
        return;
    m_uiNextFootStep = m_uiTime + m_uiFootStepInterval;

    physmat::ExtObjectHitData data;
    data.minRange = m_fMinFootStepRange;
    data.maxRange = m_fMaxFootStepRange;
    const mt::Vector3 ray = -(GetOrigin() + model->GetFootStepVector());
    // PlayFootStep answers with a hit only when there is something to report; an empty answer
    // needs no further work.
    if (const std::optional<wgd::WGIntersectPoint> bareSurface = PlayFootStep(ray, data))
        ReportBareFootStep(ray, *bareSurface);
}

void Bot2::ReportBareFootStep(const mt::Vector3& ray, const wgd::WGIntersectPoint& hit) {
    const mt::Vector3& from = GetOrigin();
    QJOutput& log = *rtl::g_pLog;
    log << "FootStep error: Bot [" << GetAIName() << "] at time [" << eg::g_pTimeManager->GetTime()
        << "]\n       pick from [" << from.x << "," << from.y << "," << from.z << "] direction [" << ray.x << ","
        << ray.y << "," << ray.z << "] \n";
    // Tells apart a hit on an entity that lacks a physical material and a hit that names no entity
    // at all.
    if (hit.entity)
        log << "       DirRayPickShort succeeded but returned 0 physmat; entity: " << hit.entity->GetObjectString()
            << endl;
    else
        log << "       DirRayPickShort succeeded but returned NULL entity\n";
}

}  // namespace mvx
