#pragma once

#include "monsters/bodies/basic_ph_body.h"

namespace mvx {

/// The body of a bot that moves, and neither flies nor climbs.
class MvxMonsterBodyGround final : public MvxMosterBasicPhBody {
public:
    using MvxMosterBasicPhBody::MvxMosterBasicPhBody;
};

}  // namespace mvx
