/*
 * Turns the basic physical body into a weightless one by switching off gravity and knee once the
 * base is built.
 */
#include "monsters/bodies/fly_body.h"

namespace mvx {

MvxMonsterBodyFly::MvxMonsterBodyFly(const smd::QJSmdBotItem& item, const eg::EntityRef& entity,
                                     const mt::Vector3& position)
    : MvxMosterBasicPhBody(item, entity, position) {
    m_Body.SetGravityEnable(false);
    m_Body.SetKneeEnable(false);
}

}  // namespace mvx
