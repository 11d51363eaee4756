#pragma once

#include <optional>

#include "engine/physics/moving_body.h"

namespace ph {

/// A box that falls, slides to a stop and takes impulses. Its basis is at its centre.
class DCrateBody final : public DBody {
public:
    struct Landing {
        eg::EntityRef ground;
        float speed = 0;  ///< Downward.
    };

    /// Leaves it off.
    void Init(const mt::Vector3& size, float mass, int material);

    mt::Vector3 GetCenter() const { return GetBasis().GetTranslation(); }
    void SetCenter(const mt::Vector3& center);

    /// Its latest landing since the last call.
    std::optional<Landing> TakeLanding() { return std::exchange(m_landing, std::nullopt); }

private:
    void OnLanding(const eg::EntityRef& ground, float speed) override { m_landing = Landing{ground, speed}; }

    std::optional<Landing> m_landing;
};

}  // namespace ph
