/*
 * Keeps three things in step with the player's surroundings: a point light carried above the feet,
 * the script event for a change of floor material, and the footsteps. The light is created once
 * and then updated in place through its scene properties. The floor is compared with the material
 * remembered from the last change, so the event fires on a change and not at every update.
 */
#include "binding/property_names.h"
#include "engine/geometry/material_dispatcher.h"
#include "engine/runtime/console.h"
#include "player/player2.h"

namespace mvx {
namespace {

// Zero removes the light. Another value is clamped to the range 0 to 1 and becomes the grey level
// of its colours: the default 0.7 gives a specular colour of 0.7 in each channel. The light's
// extent comes from the constant in Create.
const rtl::QJBBVar a_debugPlayerHeadLight("a_debugPlayerHeadLight", "0.7", "", "Player headlight radius");
const rtl::QJBBVar a_debugPlayerHeadLightD("a_debugPlayerHeadLightD", "0", "",
                                           "Enable player headlight diffuse component");
const rtl::QJBBVar a_debugPlayerHeadLightPriority("a_debugPlayerHeadLightPriority", "0.1", "",
                                                  "Player headlight priority");
const rtl::QJBBVar pl_footstep("pl_footstep", "1", "N", "Enable player footsteps");

namespace Names = SceneObjectPropertyNames;

/// The head light's properties that are renewed at every update.
struct HeadLight {
    mt::Vector3 origin;
    mt::Color3 diffuse;
    mt::Color3 specular;
    float priority = 0;

    // Name and radius are set only here, because ApplyTo renews just the four values that can
    // change from one update to the next.
    fpp<r::ScenePointLight> Create(r::Scene& scene) const {
        constexpr float RADIUS = 17;
        ParamMap properties;
        properties.Set(Names::NAME, com::qjstring("PlayerHeadLight"));
        properties.Set(Names::ORIGIN, origin);
        properties.Set(Names::RADIUS, RADIUS);
        properties.Set(Names::DIFFUSE, diffuse);
        properties.Set(Names::SPECULAR, specular);
        properties.Set(Names::PRIORITY, priority);
        return CreateSceneObject<r::ScenePointLight>(scene, properties);
    }
    void ApplyTo(r::ScenePointLight& light) const {
        SetVariantProperty(light, Names::ORIGIN, origin);
        SetVariantProperty(light, Names::DIFFUSE, diffuse);
        SetVariantProperty(light, Names::SPECULAR, specular);
        SetVariantProperty(light, Names::PRIORITY, priority);
    }
};

void ReportFloorWithoutMaterial(const wgd::WGIntersectPoint& floor) {
    if (floor.entity)
        *rtl::g_pLog << "Footstep DirRayPickShort succeeded but returned 0 physmat; entity: "
                     << floor.entity->GetObjectString() << endl;
    else
        *rtl::g_pLog << "Footstep DirRayPickShort succeeded but returned NULL entity\n";
}

}  // namespace

void Player2::UpdateHeadLight() {
    constexpr mt::Vector3 ABOVE_FEET{0, 2, 0};
    if (a_debugPlayerHeadLight.GetFloat() == 0) {
        // Lets go of the light, so that a later value other than zero builds a new one.
        m_headLight = {};
        return;
    }
    const float level = mt::Clamp(a_debugPlayerHeadLight.GetFloat(), 0, 1);
    const mt::Color3 grey{level, level, level};
    const HeadLight light{.origin = GetOrigin() + ABOVE_FEET,
                          .diffuse = a_debugPlayerHeadLightD.IsOn() ? grey : mt::Color::BLACK,
                          .specular = grey,
                          .priority = a_debugPlayerHeadLightPriority.GetFloat()};
    // Without a scene no light is made and the handle stays empty, so the next update tries again.
    if (m_headLight)
        light.ApplyTo(*m_headLight);
    else if (const fpp<r::Scene> scene = eg::GetSceneRef())
        m_headLight = light.Create(*scene);
}

void Player2::UpdateFloor() {
    // Compares the physical material, while the name comes from the material index, so two floors
    // of the same name but different physical materials still fire the event.
    if (m_groundPoint.physMaterial == m_lastFloorMaterial)
        return;
    const WGMaterial* material = wgd::WGEngine::Get().GetMatServer().GetMaterial(m_groundPoint.materialIndex);
    // A floor without a known material is reported under the empty name.
    const com::qjstring name = material ? material->name : EMPTY_STRING;
    // Fired before the fields below are renewed, since m_lastMatName still has to supply the old
    // name.
    FireScriptEvent("OnFloorChange", m_lastMatName, name);
    m_lastFloorMaterial = m_groundPoint.physMaterial;
    m_lastMatName = name;
}

void Player2::UpdateFootsteps(const mt::Vector3& probe) {
    if (!pl_footstep.IsOn())
        return;
    physmat::ExtObjectHitData step;
    step.byHero = true;
    step.nonPositional = true;
    // A returned point is a floor hit that yielded no physical material, which is only logged.
    if (const std::optional<wgd::WGIntersectPoint> bareFloor = PlayFootStep(probe, step))
        ReportFloorWithoutMaterial(*bareFloor);
}

}  // namespace mvx
