#pragma once

#include "binding/numeric.h"

namespace eg {

/// What the kernel keeps about one entity.
struct EntityRecord {
    /// The stations on the way out of the level.
    enum class Life { ALIVE, DOOMED, BEING_DESTROYED };

    Life life = Life::ALIVE;
    bool ownedByLevel = false;
    bool isNew = true;  ///< Its first update has not begun.
    bool needsHeavyUpdate = true;
    bool updatePutOff = false;
    u32 activeCalls = 0;   ///< Into its own code.
    u32 slot = 0;          ///< In the list of entities; a fixture has none.
    int scriptObject = 0;  ///< A reference in the script machine's registry; 0 until a script needs it.
};

}  // namespace eg
