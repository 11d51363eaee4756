#pragma once

#include "monsters/bodies/basic_ph_body.h"

namespace mvx {

/// A body without weight.
class MvxMonsterBodyFly final : public MvxMosterBasicPhBody {
public:
    MvxMonsterBodyFly(const smd::QJSmdBotItem& item, const eg::EntityRef& entity, const mt::Vector3& position);

    /// Never: to a brain, flying is being out of control in the air.
    bool IsFlying() const override { return false; }
};

}  // namespace mvx
