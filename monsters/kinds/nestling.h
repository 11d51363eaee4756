#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Holds still for a moment, facing as it was placed; then it walks like any monster.
class Nestling final : public mvx::IMvxMonster {
public:
    explicit Nestling(mvx::IMvxMonsterClient* client);
    void Think(BotControlRecord& record) override;
    /// Nothing is saved, so a loaded nestling pauses again.
    void BinarySerialize(io::MemArchive& /*archive*/) override {}

private:
    u32 m_uiWakeTime = 0;
    bool m_bStarted = false;  ///< The pause begins with the first think.
    mt::Vector3 m_vecHeading;
};

}  // namespace mvx_monster
