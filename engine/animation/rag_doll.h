#pragma once

#include "binding/object_reference.h"
#include "engine/animation/anim_controller.h"

namespace eg {

/// Takes a model from its animations and lets it drop to the floor. The model stays down until
/// `QJSmdAnimController::ReleaseRag`, or until this is destroyed.
class RagDollController {
public:
    /// The controller is held weakly. It starts from `start`, falling at `fallSpeed`, and if it `collides`
    /// the floor stops it.
    RagDollController(smd::QJSmdAnimController* controller, const EntityRef& entity, const mt::MatrixAf& start,
                      float fallSpeed, bool collides);
    RagDollController(const RagDollController&) = delete;
    RagDollController& operator=(const RagDollController&) = delete;
    ~RagDollController();

    /// Catches up with the clock.
    void Update();
    void BinarySerialize(io::MemArchive& archive);

private:
    void Fall(float seconds);
    void PoseModel();

    hrc::CReference<smd::QJSmdAnimController> m_controller;
    EntityRef m_entity;
    mt::MatrixAf m_pose;
    float m_fFallSpeed;  ///< Units per second.
    bool m_bCollides;
    u32 m_uiTime;  ///< Of the last update.
};

}  // namespace eg
