/*
 * Judges the registered visual objects from the hero's position and camera, and tells them what
 * has changed. Objects enter and leave the list in their own constructor and destructor. JudgeAll
 * takes one view of the hero, walks the list and hands each result to VO_SetStanding, which
 * compares it with the old one and calls the handlers.
 */
#include "headless/kernel/visibility.h"

#include <optional>
#include <vector>

#include "engine/kernel/base_creature.h"
#include "engine/kernel/visual_object.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/game_code.h"
#include "headless/kernel/walk.h"

namespace headless {
namespace {

std::vector<vm::VisualObject*> s_objects;  ///< Oldest first.

/// The hero, as the frame's visibility is judged from it.
struct Viewer {
    const vm::VisualObject* self;
    mt::Vector3 feet;
    mt::Vector3 camera;
    mt::Vector3 forward;

    // Adds the box's reach along the view direction to the signed distance of its center, so one
    // corner in front is enough. With forward (1, 0, 0), a box of size 4 centered 1 behind the
    // camera gives -1 + 2 = 1 and passes. The field of view plays no part.
    bool Faces(const mt::Box3D& box) const {
        return mt::Dot(box.GetCenter() - camera, forward) + mt::Dot(box.GetSize() * 0.5f, mt::Abs(forward)) > 0;
    }
    int GetZone(const mt::Box3D& box) const { return mt::ToInteger(mt::Distance(feet, box.GetCenter()) / ZONE_WIDTH); }
};

std::optional<Viewer> FindViewer() {
    eg::BaseCreature* hero = FindHero();
    if (!hero)
        return std::nullopt;
    return Viewer{hero->QueryVisualObject(), hero->GetOrigin(), hero->GetCameraPosition(),
                  mt::AnglesToDirection(hero->GetCameraAngles())};
}

vm::VisualObject::Standing Judge(const vm::VisualObject& object, const std::optional<Viewer>& viewer) {
    // The hero's own object skips both the box and the facing test.
    if (viewer && viewer->self == &object)
        return {.visible = true, .zoned = true};
    const mt::Box3D& box = object.VO_GetBox();
    // Without a usable center there is no distance to measure. Such an object can still be visible
    // through VO_ALWAYS_VISIBLE.
    const bool zoned = !box.IsEmpty() && box.GetCenter().IsFinite();
    const bool judged = zoned && viewer;
    return {.visible = object.VO_IsEnabled(vm::VO_ALWAYS_VISIBLE) || (judged && viewer->Faces(box)),
            .zoned = zoned,
            .zone = judged ? viewer->GetZone(box) : 0};
}

template <class Choice>
void JudgeAll(Choice isChosen) {
    // Taken once, before a handler can run, so a handler that moves the hero does not change how
    // the rest are judged.
    const std::optional<Viewer> viewer = FindViewer();
    ForEachPresent(s_objects, [&](vm::VisualObject& object) {
        if (isChosen(object))
            object.VO_SetStanding(Judge(object, viewer));
    });
}

}  // namespace

void UpdateVisibility() {
    JudgeAll([](const vm::VisualObject& /*object*/) { return true; });
}

void ZoneNewcomers() {
    JudgeAll([](const vm::VisualObject& object) { return !object.VO_IsZoned(); });
}

}  // namespace headless

namespace vm {

VisualObject::VisualObject() { headless::s_objects.push_back(this); }

VisualObject::~VisualObject() { std::erase(headless::s_objects, this); }

void VisualObject::VO_Enable(u32 capability, bool on) {
    m_uiCapabilities = on ? m_uiCapabilities | capability : m_uiCapabilities & ~capability;
}

void VisualObject::VO_Update(const mt::Box3D& box) { m_box = box; }

void VisualObject::VO_SetStanding(const Standing& standing) {
    // Stored before the handlers run, so they already find the new standing in place.
    const Standing old = std::exchange(m_standing, standing);
    if (standing == old)
        return;
    // The cast gives null for a visual object that is not an entity.
    const headless::GameCodeScope scope(dynamic_cast<const eg::Entity*>(this));
    if (standing.visible != old.visible)
        OnVisualStateChanged(standing.visible);
    if (standing.zone == old.zone)
        return;
    if (VO_IsEnabled(VO_TRACK_DISTANCE))
        OnVisualDistanceChanged(old.zone, standing.zone);
    if (VO_IsEnabled(VO_TRACK_ACTIVE_DISTANCE))
        OnVisualActiveDistanceChanged(old.zone, standing.zone);
}

}  // namespace vm
