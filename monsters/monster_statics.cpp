/*
 * Makes face creepers forget the camera and switches the shared weapon stub off.
 */
#include "monsters/monster_statics.h"

#include "monsters/bodies/face_creeper.h"
#include "monsters/monster_weapon.h"

namespace mvx {

void ResetMonsterStatics() {
    MvxMonsterFaceCreeper::ForgetCamera();
    IMvxMonsterWeapon_Stub::GetShared().SetActive(false);
}

}  // namespace mvx
