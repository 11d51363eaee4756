/*
 * Lets a model's root fall straight down under gravity and gives the model the resulting pose.
 * Each update turns the time since the last one into a drop, looks for a floor along it by ray and
 * poses the model again. The destructor clears the pose, so the model is no longer held by it.
 */
#include "engine/animation/rag_doll.h"

#include "binding/archive.h"
#include "engine/geometry/wg_engine.h"
#include "engine/kernel/managers.h"
#include "engine/runtime/console.h"
#include "headless/animation/model.h"

namespace eg {
namespace {

const rtl::QJBBVar ph_StandartGravityValue("ph_StandartGravityValue");

constexpr float TOP_FALL_SPEED = 50;
/// It falls no longer than this in one update, however long it has gone without.
constexpr float LONGEST_STEP = 1;
/// The search for the floor starts this far above the root, which may lie on the floor already.
constexpr float CLEARANCE = 0.1f;

/// Passes over every creature.
class FloorFilter final : public wgd::WGUserAbstr {
public:
    explicit FloorFilter(const EntityRef& self) : m_self(self) {}

    bool AcceptObject(const wgd::WGObject& object) const override {
        const EntityRef& entity = object.GetEntity();
        return entity != m_self && !(entity && entity->HasContent(EF_CREATURE));
    }

private:
    EntityRef m_self;
};

}  // namespace

RagDollController::RagDollController(smd::QJSmdAnimController* controller, const EntityRef& entity,
                                     const mt::MatrixAf& start, float fallSpeed, bool collides)
    : m_controller(controller),
      m_entity(entity),
      m_pose(start),
      m_fFallSpeed(fallSpeed),
      m_bCollides(collides),
      m_uiTime(g_pTimeManager->GetTime()) {
    PoseModel();
}

RagDollController::~RagDollController() {
    if (headless::Model* model = headless::AnimController::GetOwner(m_controller.Get()))
        model->SetRagPose(std::nullopt);
}

void RagDollController::Update() {
    const u32 now = g_pTimeManager->GetTime();
    // The exchange stores the new time while handing out the old one, so time beyond the cap is
    // dropped, not caught up later: after a gap of 2.5 s the body falls for 1 s.
    Fall(std::min(mt::ToSeconds(now - std::exchange(m_uiTime, now)), LONGEST_STEP));
    PoseModel();
}

void RagDollController::Fall(float seconds) {
    const float gravity = ph_StandartGravityValue.GetFloat();
    // A negative speed becomes 0, so the body never rises.
    m_fFallSpeed = std::fmax(0.0f, std::fmin(m_fFallSpeed + gravity * seconds, TOP_FALL_SPEED));
    const mt::Vector3 above = m_pose.GetTranslation() + mt::Vector3{0, CLEARANCE, 0};
    // The clearance added to the start is taken off again here, so without a floor the root sinks
    // by speed times time alone. At speed 5 over 0.1 s the ray is 0.6 long and ends 0.5 below the
    // old root. At speed 0 it still reaches down to the root.
    const mt::Vector3 down{0, -CLEARANCE - m_fFallSpeed * seconds, 0};

    const FloorFilter filter(m_entity);
    wgd::WGIntersectPoint floor;
    const bool landed = m_bCollides && wgd::WGEngine::Get().DirRayPickShort(above, down, &floor, &filter);
    m_pose.SetTranslation(landed ? floor.point : above + down);
    if (landed)
        m_fFallSpeed = 0;
}

void RagDollController::PoseModel() {
    if (headless::Model* model = headless::AnimController::GetOwner(m_controller.Get()))
        model->SetRagPose(m_pose);
}

void RagDollController::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_pose, m_fFallSpeed, m_uiTime);
    // The transfer may have replaced the pose, so the model has to be given it again.
    PoseModel();
}

}  // namespace eg
