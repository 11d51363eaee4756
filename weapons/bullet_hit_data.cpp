/*
 * Describes the record of a stopping hit to the reflection system, field by field;
 * Bullet::ReportHit fills one for the "OnHit2" handler. The quoted names are separate from those
 * of the members.
 */
#include "weapons/bullet_hit_data.h"

#include "binding/meta/field.h"

namespace mvx {

const meta::Table BulletHitData::m_classMetaData{
    "BulletHitData",
    sizeof(BulletHitData),
    nullptr,
    {
        meta::MakeMemberVarField("origin", &BulletHitData::origin),
        meta::MakeMemberVarField("normal", &BulletHitData::normal),
        meta::MakeMemberVarField("bulletDir", &BulletHitData::bulletDir),
        meta::MakeMemberVarField("bulletImpluse", &BulletHitData::impulse),
        meta::MakeMemberVarField("target", &BulletHitData::target),
        meta::MakeMemberVarField("bodyPart", &BulletHitData::bodyPart),
        meta::MakeMemberVarField("physMaterial", &BulletHitData::physMaterial),
    }};

}  // namespace mvx
