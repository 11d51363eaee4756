/*
 * Owns the one rigid engine, publishes it through g_pRigidEngine from StartPhysics until
 * StopPhysics, and moves bodies before riders, so that riders follow this frame's positions.
 */
#include "headless/physics/physics.h"

#include "engine/kernel/managers.h"
#include "engine/kernel/rider.h"
#include "engine/physics/rigid_engine.h"

ph::DRigidEngine* eg::g_pRigidEngine = nullptr;

namespace headless {
namespace {

ph::DRigidEngine s_rigidEngine;

}  // namespace

void StartPhysics() { eg::g_pRigidEngine = &s_rigidEngine; }

void StopPhysics() { eg::g_pRigidEngine = nullptr; }

void SimulatePhysics() {
    ph::DBody::SimulateAll(eg::g_pTimeManager->GetFrameTime());
    eg::aRider::MoveAll();
}

}  // namespace headless
