#pragma once

#include "binding/math/shapes.h"
#include "binding/qjstring.h"

namespace vm {

// What a visual object can ask of the visibility system.
constexpr u32 VO_ALWAYS_VISIBLE = 2;
constexpr u32 VO_TRACK_DISTANCE = 16;
constexpr u32 VO_TRACK_ACTIVE_DISTANCE = 64;
constexpr u32 VO_INSIDE_BODY = 128;

/// An entity's entry in the visibility system. Its distances are counted in zones from the hero.
class VisualObject {
public:
    /// What the visibility system has found.
    struct Standing {
        bool visible = false;
        bool zoned = false;  ///< It has a place in the level.
        int zone = 0;

        bool operator==(const Standing&) const = default;
    };

    VisualObject();
    VisualObject(const VisualObject&) = delete;
    VisualObject& operator=(const VisualObject&) = delete;
    virtual ~VisualObject();

    void VO_Enable(u32 capability, bool on);
    bool VO_IsEnabled(u32 capability) const { return (m_uiCapabilities & capability) != 0; }
    void VO_Update(const mt::Box3D& box);
    /// For the visibility system: raises the notifications that the change calls for.
    void VO_SetStanding(const Standing& standing);

    const mt::Box3D& VO_GetBox() const { return m_box; }
    bool VO_IsVisible() const { return m_standing.visible; }
    bool VO_IsZoned() const { return m_standing.zoned; }
    int VO_GetDistance() const { return m_standing.zone; }
    /// The same, since no zone is closed off from another.
    int VO_GetObscuredDistance() const { return m_standing.zone; }

    virtual com::qjstring VO_GetName() const = 0;
    virtual void OnVisualStateChanged(bool visible) = 0;
    virtual void OnVisualDistanceChanged(int from, int to) = 0;
    virtual void OnVisualActiveDistanceChanged(int from, int to) = 0;

private:
    mt::Box3D m_box;
    u32 m_uiCapabilities = 0;
    Standing m_standing;
};

}  // namespace vm
