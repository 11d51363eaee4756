#pragma once

#include "monsters/monster.h"

namespace mvx_monster {

/// Stays where it was placed, and lashes out while the AI asks for an attack.
class Florius final : public mvx::IMvxMonster {
public:
    using IMvxMonster::IMvxMonster;

    void Think(BotControlRecord& record) override;
    void BinarySerialize(io::MemArchive& /*archive*/) override {}
};

}  // namespace mvx_monster
