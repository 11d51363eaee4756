/*
 * Grades distances for the AI and takes the attack mode as a parameter.
 */
#include "monsters/monster_weapon.h"

namespace mvx {

int IMvxMonsterWeapon::GetRangeQuality(float distance) const {
    constexpr float MELEE_RANGE = 2.5f;
    constexpr float TOLERANCE = 0.2f;

    // The margin grows with the distance itself. With a maximum of 10, a distance of 12 passes as
    // poor (12 < 12.4), but 13 is out (13 > 12.6).
    const float margin = TOLERANCE * distance;
    if (distance < m_fBestRange)
        return m_fBestRange >= MELEE_RANGE ? RANGE_BEST : RANGE_GOOD;
    if (distance < m_fBestRange + margin)
        return RANGE_GOOD;
    return distance < m_fMaxRange + margin ? RANGE_POOR : OUT_OF_RANGE;
}

bool IMvxMonsterWeapon::HandleParamF(const com::qjstring& name, float value) {
    if (name != "AttackMode")
        return false;
    SetAttackMode(mt::ToInteger(value));
    return true;
}

IMvxMonsterWeapon_Stub& IMvxMonsterWeapon_Stub::GetShared() {
    static IMvxMonsterWeapon_Stub stub;
    return stub;
}

}  // namespace mvx
