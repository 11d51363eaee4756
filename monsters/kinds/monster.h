#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Walks where the AI sends it.
class Monster final : public mvx::IMvxMonster {
public:
    using IMvxMonster::IMvxMonster;

    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& /*archive*/) override {}
};

}  // namespace mvx_monster
