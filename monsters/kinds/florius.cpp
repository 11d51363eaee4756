/*
 * Adds the attack modifier to the model in each step with a positive attack request.
 */
#include "monsters/kinds/florius.h"

#include "engine/animation/mesh_model.h"

namespace mvx_monster {

void Florius::Think(BotControlRecord& record) {
    if (record.attackRequest > 0)
        Model().AddAnimModifier(smd::MODIFIER_ATTACK);
}

}  // namespace mvx_monster
