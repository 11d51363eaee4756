/*
 * Turns the running level into a sealed text and back. A load parses the whole save before it
 * touches the level, and first takes a snapshot of the running actors to return to if the restore
 * throws.
 */
#include "headless/kernel/save_game.h"

#include <new>

#include "binding/exceptions.h"
#include "headless/kernel/game_code.h"
#include "headless/kernel/snapshot.h"
#include "headless/script/actor_object.h"

namespace headless {

std::string SaveLevel() {
    try {
        return SealSave(Snapshot::Take().ToBytes());
    } catch (const std::bad_alloc&) {  // Where addresses have 32 bits, this comes long before the limit of texts.
        throw writeError("the memory ran out before the save was made");
    }
}

void LoadLevel(std::string_view save) {
    const Snapshot loaded = Snapshot::FromBytes(UnsealSave(save));
    // Put-off deletions and updates are carried out first, so that they are not pending when the
    // snapshot is taken.
    RunDeferredWork();
    Snapshot running = Snapshot::Take();
    KeptActorObjects runningObjects;
    try {
        loaded.Restore();
    } catch (const std::exception& error) {
        running.Recover(runningObjects);
        RunDeferredWork();
        throw readError(error.what());
    }
    RunDeferredWork();
}

}  // namespace headless
