#pragma once

#include "engine/kernel/game_module.h"

namespace eg {

/// The host's handle on the game: it starts the shooter framework, passes the frames on, and stops it.
class MorvexGameModule final : public GameModule {
public:
    MorvexGameModule();
    ~MorvexGameModule() override;

    void Initialize(u32 instance, bool editorMode) override;

    com::qjstring GetDataRoot() const override;
    com::qjstring GetModName() const override;
    com::qjstring GetGameName() const override;
    com::qjstring GetApplicationName() const override;

    void Tick() override;
    void EditModeTick() override;
    void Visualize() override;
    void PostTick() override;
};

}  // namespace eg
