/*
 * Holds back writes to a creature's position and orientation properties until its next update,
 * which applies them together.
 */
#include "engine/kernel/base_creature.h"

#include "headless/kernel/entity_record.h"

namespace eg {

const meta::Table BaseCreature::m_classMetaData{
    "BaseCreature", sizeof(BaseCreature), &SubclassEntity::m_classMetaData, {}};

BaseCreature::BaseCreature() {
    m_sClassCategory = "CreatureClasses";
    EnableTimeTick(true);
}

void BaseCreature::OnPropertyChanged(const meta::Field& field) {
    if (GetRecord().isNew)
        return;
    const u32 role = field.GetFlags() & meta::FIELD_ROLE_MASK;
    if (role == meta::FIELD_POSITION)
        m_writtenOrigin = field.GetTyped<mt::Vector3>(*this);
    else if (role == meta::FIELD_ORIENTATION)
        m_writtenAngles = field.GetTyped<mt::Angles>(*this);
}

void BaseCreature::OnUpdateProperties(bool heavy) {
    // Both are emptied before the setters run, so a value is applied once, and one written
    // meanwhile waits for the next update.
    const std::optional<mt::Vector3> origin = std::exchange(m_writtenOrigin, std::nullopt);
    const std::optional<mt::Angles> angles = std::exchange(m_writtenAngles, std::nullopt);
    if (origin)
        SetPositionAndAngles(*origin, angles.value_or(GetAngles()));
    else if (angles)
        SetAngles(*angles);
    // Comes last, so that the base class's update finds the creature in its new place.
    SubclassEntity::OnUpdateProperties(heavy);
}

}  // namespace eg
