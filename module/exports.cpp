/*
 * Exports the module's two entry points with C linkage, so that the host can find them by
 * unmangled name.
 */
#include <new>

#include "engine/shooter/framework.h"
#include "module/morvex_game_module.h"

extern "C" {

[[gnu::visibility("default")]] eg::GameModule* QJMakeGameModule() { return new (std::nothrow) eg::MorvexGameModule; }

[[gnu::visibility("default")]] bool QJExportActors(const com::qjstring& fileName) {
    return eg::WriteActorsInformationToDisk(fileName);
}
}
