/*
 * Registers the module's services through static objects, set up as the module loads, and makes
 * and destroys what stands behind them. A create function answers NOT_YET while a manager that it
 * needs is still null, and READY once its work is done.
 */
#include "module/services.h"

#include "binding/exceptions.h"
#include "engine/kernel/sound.h"
#include "engine/shooter/framework.h"
#include "module/fake_team_server.h"
#include "module/morvi_gui_manager.h"

using eg::Services::InitResult;

namespace {

eg::FakeTeamServer s_teamServer;

const eg::ServiceRegistrator ACTOR_MANAGER("ActorManager", CreateActorManagerService, DestroyActorManagerService);
const eg::ServiceRegistrator TEAM_SERVER("TeamServer", CreateTeamServerService, DestroyTeamServerService);
const eg::ServiceRegistrator GUI_MANAGER("GUIManager", CreateGUIManagerService, DestroyGUIManagerService);

// Three globals name the same manager, so they are set and cleared together.
void PublishActorManager(eg::ActorManager* manager) {
    eg::g_pActorManagerImpl = manager;
    eg::g_pActorManager = manager;
    eg::g_pEntityManager = manager;
}

}  // namespace

InitResult CreateActorManagerService() {
    if (!eg::g_pClient || !eg::g_pUnitManager)
        return InitResult::NOT_YET;
    // A manager that already exists is kept, so a repeated call neither leaks nor replaces it.
    if (!eg::g_pActorManagerImpl)
        PublishActorManager(new eg::ActorManager);
    return InitResult::READY;
}

void DestroyActorManagerService() {
    // The globals still name the manager while its destructor runs.
    delete eg::g_pActorManagerImpl;
    PublishActorManager(nullptr);
}

InitResult CreateTeamServerService() {
    if (!eg::g_pAIManager)
        return InitResult::NOT_YET;
    eg::g_pAIManager->SetTeamServer(&s_teamServer);
    return InitResult::READY;
}

// Nothing to free: s_teamServer is a static object, lent to the AI manager by pointer.
void DestroyTeamServerService() {}

InitResult CreateGUIManagerService() {
    if (!eg::g_pRenderer || !eg::g_pSoundManager)
        return InitResult::NOT_YET;
    try {
        eg::g_pGUIManager = new eg::MorviGUIManager;
    } catch (const QJException&) {
        // The assignment never took place, so g_pGUIManager keeps its former value. Exceptions of
        // other types pass on to the caller.
        return InitResult::FAILED;
    }
    return InitResult::READY;
}

void DestroyGUIManagerService() {
    delete eg::g_pGUIManager;
    eg::g_pGUIManager = nullptr;
}
