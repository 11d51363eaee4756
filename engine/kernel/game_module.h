#pragma once

#include "binding/qjstring.h"

namespace eg {

/// What a game's library hands the host. Destroying it stops the game.
class GameModule {
public:
    virtual ~GameModule() = default;

    virtual void Initialize(u32 instance, bool editorMode) = 0;

    virtual com::qjstring GetDataRoot() const = 0;
    virtual com::qjstring GetModName() const = 0;
    virtual com::qjstring GetGameName() const = 0;
    virtual com::qjstring GetApplicationName() const = 0;

    // A frame is `Tick` or, in the editor, `EditModeTick`; then `Visualize` and `PostTick`.
    virtual void Tick() = 0;
    virtual void EditModeTick() = 0;
    virtual void Visualize() = 0;
    virtual void PostTick() = 0;
};

}  // namespace eg

// The two functions that a game's library exports.
extern "C" {
eg::GameModule* QJMakeGameModule();
bool QJExportActors(const com::qjstring& fileName);
}
