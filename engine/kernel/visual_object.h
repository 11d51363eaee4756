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
    VisualObject();
    VisualObject(const VisualObject&) = delete;
    VisualObject& operator=(const VisualObject&) = delete;
    virtual ~VisualObject();

    void VO_Enable(u32 capability, bool on);
    bool VO_IsEnabled(u32 capability) const { return (m_uiCapabilities & capability) != 0; }
    void VO_Update(const mt::Box3D& box);

    const mt::Box3D& VO_GetBox() const { return m_box; }
    bool VO_IsVisible() const { return m_bVisible; }
    bool VO_IsZoned() const { return m_bZoned; }
    int VO_GetDistance() const { return m_iDistance; }
    int VO_GetObscuredDistance() const { return m_iObscuredDistance; }

    virtual com::qjstring VO_GetName() const = 0;
    virtual void OnVisualStateChanged(bool visible) = 0;
    virtual void OnVisualDistanceChanged(int from, int to) = 0;
    virtual void OnVisualActiveDistanceChanged(int from, int to) = 0;

private:
    mt::Box3D m_box;
    u32 m_uiCapabilities = 0;
    bool m_bVisible = false;
    bool m_bZoned = false;
    int m_iDistance = 0;
    int m_iObscuredDistance = 0;
};

}  // namespace vm
