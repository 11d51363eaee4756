#include "headless/physics/crate_body.h"

#include "engine/kernel/content.h"

namespace ph {
namespace {

constexpr float FRICTION = 6;           ///< In units per second squared.
constexpr float STEEPEST_REST = 0.85f;  ///< A cosine; it slides down what is steeper.

}  // namespace

void DCrateBody::Init(const mt::Vector3& size, float mass, int material) {
    SetBuild({.size = size,
              .mass = mass,
              .braking = FRICTION,
              .minFloorCos = STEEPEST_REST,
              .basisHeight = size.y / 2,
              .material = material});
    SetFilter(~eg::EF_RAG_DOLL);
}

void DCrateBody::SetCenter(const mt::Vector3& center) {
    if (center != GetCenter())
        SetFootPosition(center - mt::Vector3{0, GetBuild().basisHeight, 0});
}

}  // namespace ph
