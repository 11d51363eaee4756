/*
 * Flies the harpoons and works out the two ends of their ropes. A harpoon hangs itself on the
 * shared s_harpoons when it is constructed, and FlyHarpoons() walks that hierarchy once a tick to
 * move those in flight. The near end follows the owner's eyes, the far end is the hook.
 */
#include "headless/shooter/harpoons.h"

#include "engine/geometry/wg_engine.h"
#include "engine/kernel/base_creature.h"
#include "engine/kernel/managers.h"

namespace {
hrc::CHierarchy s_harpoons;
}

namespace eg {

void RopeBase::InitContiniusRenderEntity(const com::qjstring& material, float width) {
    m_look.material = material;
    m_look.width = width;
}

void RopeBase::Visualize() {
    m_look.from = GetNearEnd();
    m_look.to = GetFarEnd();
}

Harpoon::Harpoon(const EntityRef& owner, ph::DBodyAbstr* /*body*/) : m_owner(owner) {
    m_node.SetHosted(this);
    m_node.IncludeAsLastChild(&s_harpoons);
}

void Harpoon::Launch(const mt::Vector3& velocity) {
    // A velocity with a NaN or infinite part is ignored, and the harpoon stays in the state it
    // had.
    if (!velocity.IsFinite())
        return;
    m_state = State::FLYING;
    m_vecHook = GetNearEnd();
    m_vecVelocity = velocity;
}

void Harpoon::Fly(float seconds) {
    if (m_state != State::FLYING)
        return;
    const mt::Vector3 step = m_vecVelocity * seconds;
    // The hook starts at the owner's eyes, so without this filter the ray could strike the owner
    // at once.
    const wgd::WGActorIDSkipper skipOwner(m_owner);
    wgd::WGIntersectPoint hit;
    // The ray spans just this frame's step: 30 units a second over 0.1 seconds tests 3 units. A
    // hit stops the hook at the point struck, so a fast one does not pass through a thin wall.
    if (wgd::WGEngine::Get().DirRayPickShort(m_vecHook, step, &hit, &skipOwner)) {
        m_vecHook = hit.point;
        m_state = State::STUCK;
    } else {
        m_vecHook += step;
    }
}

mt::Vector3 Harpoon::GetNearEnd() const {
    auto* creature = m_owner.As<BaseCreature>();
    return creature ? creature->GetEyePos() : mt::Vector3{};
}

}  // namespace eg

namespace headless {

std::vector<const eg::Harpoon*> GetHarpoons() {
    std::vector<const eg::Harpoon*> harpoons;
    hrc::ForEachHosted<eg::Harpoon>(s_harpoons, [&](const eg::Harpoon& harpoon) { harpoons.push_back(&harpoon); });
    return harpoons;
}

void FlyHarpoons() {
    const float seconds = eg::g_pTimeManager->GetFrameTime();
    hrc::ForEachHosted<eg::Harpoon>(s_harpoons, [seconds](eg::Harpoon& harpoon) { harpoon.Fly(seconds); });
}

}  // namespace headless
