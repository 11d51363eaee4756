#pragma once

#include "engine/kernel/entity.h"

namespace headless {

/// Stands around a call into the game. While any exists, no entity is destroyed and none but a new one gets a
/// heavy update; the entity that it names, whose code is being called, gets no update at all.
class GameCodeScope {
public:
    explicit GameCodeScope(const eg::Entity* entity = nullptr);
    GameCodeScope(const GameCodeScope&) = delete;
    GameCodeScope& operator=(const GameCodeScope&) = delete;
    ~GameCodeScope();

private:
    eg::EntityRecord* m_pRecord;
};

bool IsGameCodeRunning();

/// Carries out the updates and deletions that were put off. Does nothing while game code runs.
void RunDeferredWork();

/// Runs one stage of a frame as game code, and then what it put off.
template <class Stage>
void RunStage(Stage stage) {
    {
        const GameCodeScope scope;
        stage();
    }
    RunDeferredWork();
}

}  // namespace headless
