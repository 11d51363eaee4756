#pragma once

#include "binding/math/vector3.h"
#include "engine/runtime/console.h"

// What several kinds of move have in common.
namespace mvx {

extern const rtl::QJBBVar eg_noClip;
extern const rtl::QJBBVar mc_accel;
extern const rtl::QJBBVar mc_accelerate;
extern const rtl::QJBBVar mc_eye_height_crouch;
extern const rtl::QJBBVar mc_eye_height_default;
extern const rtl::QJBBVar mc_jumpSpeed;
extern const rtl::QJBBVar mc_noclipspeed;
extern const rtl::QJBBVar mc_showStates;
extern const rtl::QJBBVar mc_staticfriction;
extern const rtl::QJBBVar mc_worldfriction;

/// Anything slower counts as standing still.
constexpr float REST_SPEED = 0.03125f;

/// What friction takes from `speed` in that time.
inline float GetFrictionDrop(float speed, float seconds) {
    return speed * seconds * mc_staticfriction.GetFloat() * mc_worldfriction.GetFloat();
}

/// Without its part along the normal. What pointed into the plane ends up pointing a hair out of it.
inline mt::Vector3 ClipToPlane(const mt::Vector3& vector, const mt::Vector3& normal) {
    constexpr float OVERCLIP = 1.001f;
    constexpr float UNDERCLIP = 0.99900097f;
    const float along = Dot(vector, normal) * OVERCLIP;
    return vector - normal * (along * (along < 0 ? OVERCLIP : UNDERCLIP));
}

inline mt::Vector3 LimitLength(const mt::Vector3& vector, float limit) {
    const float length = vector.Length();
    return length > limit && length != 0 ? vector * (limit / length) : vector;
}

}  // namespace mvx
