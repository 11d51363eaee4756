#pragma once

#include "engine/ai/ai_manager.h"

namespace eg {

/// The game has no team play, but the AI library wants a server for it.
class FakeTeamServer final : public ai::AITeamServerAbstr {
public:
    bool ReturnFalse(u32 /*team*/) const override { return false; }
    com::qjstring ReturnEmptyString() const override { return EMPTY_STRING; }
    void DoNothing(u32 /*team*/) override {}
};

}  // namespace eg
