#pragma once

#include "binding/hierarchy.h"
#include "binding/math/vector3.h"
#include "binding/object_reference.h"

namespace ph {
class DBodyAbstr;
}

namespace eg {

/// A rope, drawn as a band between its two ends.
class RopeBase {
public:
    /// What a screen would show of it.
    struct Look {
        com::qjstring material;
        float width = 0;
        mt::Vector3 from;
        mt::Vector3 to;
    };

    virtual ~RopeBase() = default;

    void InitContiniusRenderEntity(const com::qjstring& material, float width);
    /// Moves the band to where the ends are now.
    void Visualize();
    const Look& GetLook() const { return m_look; }

private:
    virtual mt::Vector3 GetNearEnd() const = 0;
    virtual mt::Vector3 GetFarEnd() const = 0;

    Look m_look;
};

/// A hook on a rope, which flies straight from its owner's eye until it hits something.
class Harpoon final : public RopeBase {
public:
    enum class State { HELD, FLYING, STUCK };

    /// The rope never grows taut, so it does not pull the body that it is tied to.
    Harpoon(const EntityRef& owner, ph::DBodyAbstr* body);
    Harpoon(const Harpoon&) = delete;
    Harpoon& operator=(const Harpoon&) = delete;

    /// Starts over from the eye. A velocity that is not finite is refused.
    void Launch(const mt::Vector3& velocity);
    /// The engine's part, once a frame.
    void Fly(float seconds);
    State GetState() const { return m_state; }

private:
    mt::Vector3 GetNearEnd() const override;
    mt::Vector3 GetFarEnd() const override { return m_state == State::HELD ? GetNearEnd() : m_vecHook; }

    hrc::CHierarchyHost<Harpoon> m_node;  ///< Among the harpoons that the engine moves.
    EntityRef m_owner;
    State m_state = State::HELD;
    mt::Vector3 m_vecHook;
    mt::Vector3 m_vecVelocity;
};

}  // namespace eg
