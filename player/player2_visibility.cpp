#include <algorithm>
#include <array>

#include "engine/kernel/managers.h"
#include "player/player2.h"

namespace mvx {
namespace {

std::array<mt::Vector3, 9> GetSightPoints(const mt::Box3D& box) {
    const mt::Vector3& min = box.min;
    const mt::Vector3& max = box.max;
    return {{box.GetCenter(),
             min,
             max,
             {min.x, min.y, max.z},
             {min.x, max.y, max.z},
             {min.x, max.y, min.z},
             {max.x, min.y, max.z},
             {max.x, min.y, min.z},
             {max.x, max.y, min.z}}};
}

}  // namespace

void Player2::SubscribeEntityVisible(const eg::EntityRef& entity, float intervalSeconds, u32 threshold) {
    if (!FindSubscription(entity))
        m_visibility.push_back(
            {.entity = entity, .interval = mt::ToMilliseconds(intervalSeconds), .threshold = threshold});
}

void Player2::UnSubscribeEntityVisible(const eg::EntityRef& entity) {
    std::erase_if(m_visibility, [&](const VisibilitySubscription& entry) { return entry.entity == entity; });
}

Player2::VisibilitySubscription* Player2::FindSubscription(const eg::EntityRef& entity) {
    const auto found = std::find_if(m_visibility.begin(), m_visibility.end(),
                                    [&](const VisibilitySubscription& entry) { return entry.entity == entity; });
    return found == m_visibility.end() ? nullptr : &*found;
}

/// An entity that a handler starts to watch waits for the next tick.
void Player2::UpdateVisibilitySubscriptions() {
    std::erase_if(m_visibility, [](const VisibilitySubscription& entry) { return !entry.entity; });
    if (m_visibility.empty())
        return;
    const mt::Vector3 eye = GetEyePos();
    const u32 now = eg::g_pTimeManager->GetTime();
    m_dueForCheck.clear();
    for (const VisibilitySubscription& subscription : m_visibility) {
        if (subscription.nextCheck < now)
            m_dueForCheck.push_back(subscription.entity);
    }
    for (const eg::EntityRef& entity : m_dueForCheck) {
        VisibilitySubscription* subscription = FindSubscription(entity);
        if (entity && subscription && CheckVisibility(*subscription, eye, now))
            FireScriptEvent("EntityBecomeVisible", entity, subscription->lastState);
    }
}

/// Whether there is news. Of an entity that is not drawn there is none.
bool Player2::CheckVisibility(VisibilitySubscription& subscription, const mt::Vector3& eye, u32 now) {
    const bool first = subscription.nextCheck == 0;
    // Wraps with the clock. In the last interval before the wrap this makes a check at every tick.
    subscription.nextCheck = now + subscription.interval;
    const vm::VisualObject* visual = subscription.entity->QueryVisualObject();
    if (!visual || !visual->VO_IsVisible())
        return false;
    const bool seen = IsSeen(visual->VO_GetBox(), eye, subscription.threshold);
    return std::exchange(subscription.lastState, seen) != seen || first;
}

/// A sight line counts when it meets anything at all, the watched entity or not.
bool Player2::IsSeen(const mt::Box3D& box, const mt::Vector3& eye, u32 threshold) {
    if (threshold == 0)
        return true;
    const wgd::WGActorIDSkipper skipSelf(this);
    u32 count = 0;
    for (const mt::Vector3& point : GetSightPoints(box)) {
        if (wgd::WGEngine::Get().DirRayPickShort(eye, point - eye, nullptr, &skipSelf) && ++count > threshold)
            return true;
    }
    return false;
}

}  // namespace mvx
