#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Walks where the AI sends it, and tells the AI when it is in the air.
class SwampyMan final : public mvx::IMvxMonster {
public:
    using IMvxMonster::IMvxMonster;

    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& /*archive*/) override {}
};

}  // namespace mvx_monster
