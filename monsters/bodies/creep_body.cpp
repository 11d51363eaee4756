/*
 * Gives a climber direct velocity commands and jumps, and picks as its contact the touched surface
 * that lies most across its previous up vector.
 */
#include "monsters/bodies/creep_body.h"

namespace mvx {

void MvxMonsterBodyCreep::SetVelocityNow(const mt::Vector3& velocity) {
    m_vecMoveVelocity = velocity;
    m_Body.SetVelocityImmediatelly(velocity);
}

bool MvxMonsterBodyCreep::JumpTo(const mt::Vector3& velocity) {
    m_Body.Jump(velocity);
    return true;
}

std::optional<mt::Vector3> MvxMonsterBodyCreep::ChooseContact() const {
    std::optional<mt::Vector3> contact;
    float best = NO_COSINE;
    for (u32 point = 0; point < m_uiContactCount; ++point) {
        const mt::Vector3 normal = GetOutwardNormal(point);
        // Strictly less, so the earlier of two equal points wins. A likeness of 0.2 beats 0.9, and
        // without points the result stays empty.
        if (const float likeness = GetLikenessToFloor(normal); likeness < best) {
            best = likeness;
            contact = normal;
        }
    }
    return contact;
}

}  // namespace mvx
