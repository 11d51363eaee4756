/*
 * Exposes a body part to scripts as an entity that follows a bone, with its name, origin and
 * angles as locked fields.
 */
#include "engine/animation/animated_mesh.h"

namespace eg {

const meta::Table BodyPartEntity::m_classMetaData{
    "BodyPartEntity",
    sizeof(BodyPartEntity),
    &Entity::m_classMetaData,
    {
        lua::MakeScriptField("boneName", &BodyPartEntity::m_sBone, {}, meta::FIELD_LOCKED),
        lua::MakeScriptField("origin", &BodyPartEntity::m_vecOrigin, {}, meta::FIELD_LOCKED | meta::FIELD_POSITION),
        lua::MakeScriptField("angles", &BodyPartEntity::m_angles, {}, meta::FIELD_LOCKED | meta::FIELD_ORIENTATION),
    }};

// Sets the placement and both script fields from one matrix, so that they agree after each call.
void BodyPartEntity::Follow(const mt::MatrixAf& bone) {
    m_placement = bone;
    m_vecOrigin = bone.GetTranslation();
    m_angles = mt::MatrixToYawPitchRoll(mt::Matrix4::From(bone));
}

}  // namespace eg
