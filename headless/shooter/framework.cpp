/*
 * Starts, steps and stops the engine as a set of headless subsystems, with s_bRunning turning a
 * second start or a second stop into a no-op. Each frame has a tick, which moves the clock on and
 * runs the simulation's stages in a fixed order, a visualize pass for camera, visibility and GUI,
 * and a post-tick for deferred work. A later stage works on what the earlier ones left in the same
 * frame.
 */
#include "engine/shooter/framework.h"

#include "headless/ai/ai_manager.h"
#include "headless/animation/catalog.h"
#include "headless/animation/model.h"
#include "headless/collision/collision.h"
#include "headless/geometry/geometry.h"
#include "headless/gui/gui.h"
#include "headless/kernel/clock.h"
#include "headless/kernel/effects.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/game_code.h"
#include "headless/kernel/renderer.h"
#include "headless/kernel/scene.h"
#include "headless/kernel/services.h"
#include "headless/kernel/sound.h"
#include "headless/kernel/visibility.h"
#include "headless/physics/physics.h"
#include "headless/script/machine.h"
#include "headless/shooter/client.h"
#include "headless/shooter/harpoons.h"

namespace eg {
namespace {

UnitManager s_unitManager;
bool s_bRunning = false;

void RenderGui() {
    // The GUI manager is made by a service, so it is null before that service is ready and again
    // after it is destroyed.
    if (g_pGUIManager)
        g_pGUIManager->Render();
}

}  // namespace

UnitManager* g_pUnitManager = nullptr;

void InitializeShooterEngine(const com::qjstring& /*gameName*/, const com::qjstring& /*consoleTitle*/,
                             bool /*editorMode*/) {
    if (std::exchange(s_bRunning, true))
        return;
    g_pUnitManager = &s_unitManager;
    headless::ResetClock();
    headless::StartScripts();
    headless::ResetGuiState();
    headless::ResetCatalog();
    headless::StartRenderer();
    headless::StartScene();
    headless::StartSound();
    headless::StartEffects();
    headless::StartGeometry();
    headless::StartPhysics();
    headless::StartClient();
    headless::StartAI();
    // The services come last because they wait for what is set up above: the actor manager's needs
    // g_pClient and g_pUnitManager, the team server's needs the AI manager.
    Services::Start();
}

void TerminateShooterEngine() {
    if (!std::exchange(s_bRunning, false))
        return;
    // The level and the services go first, while the subsystems under them still exist; the rest
    // stops in roughly the reverse of the starting order.
    headless::DestroyLevel();
    Services::Stop();
    headless::StopAI();
    headless::StopClient();
    headless::StopPhysics();
    headless::StopGeometry();
    headless::StopCollision();
    headless::StopEffects();
    headless::StopSound();
    headless::StopScene();
    headless::StopRenderer();
    headless::StopScripts();
    g_pUnitManager = nullptr;
}

void TickShooterEngine() {
    // The clock moves before the first stage, whose control command is stamped with the time.
    headless::AdvanceClock();

    headless::RunStage(headless::SendControlCommand);

    headless::RunStage(headless::ZoneNewcomers);
    headless::RunStage(headless::TickAI);

    headless::RunStage(headless::SimulatePhysics);

    headless::RunStage(headless::FlyHarpoons);

    headless::RunStage(headless::TickVolumes);

    headless::RunStage(headless::Model::StepAll);

    headless::RunStage(headless::TickEntities);
}

void EditModeTickShooterEngine() {
    // In the editor the clocks stand and nothing is simulated: only deferred work.
    headless::RunDeferredWork();
}

void VisualizeShooterEngine() {
    // The camera leads because GetCamera(), and ProjectToScreen() through it, read the record that
    // the eyes keep.
    headless::RunStage(headless::UpdateCamera);

    headless::RunStage(headless::UpdateVisibility);

    headless::RunStage(RenderGui);
}

void PostTickShooterEngine() { headless::RunDeferredWork(); }

}  // namespace eg
