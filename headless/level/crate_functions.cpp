/*
 * Lets a level script put a crate into the level. The options are read and checked before the
 * crate is built. It is then handed to the level, finished, and returned to the script as an
 * actor.
 */
#include "headless/kernel/entities.h"
#include "headless/level/functions.h"
#include "headless/level/options.h"
#include "headless/physics/crate.h"

namespace headless {
namespace {

Crate::Settings ReadCrateSettings(lua_State* state) {
    const Options options(state, 1, {"center", "size", "mass", "material", "usable"});
    Crate::Settings settings;
    settings.center = options.Get<mt::Vector3>("center");
    settings.size = ReadSize(options);
    settings.mass = options.Get("mass", settings.mass);
    settings.material = ReadMaterial(options, settings.material);
    settings.usable = options.Get("usable", settings.usable);

    // Zero is refused too, whereas ReadSize lets a side of zero pass.
    if (settings.mass <= 0)
        Options::Refuse("mass", "must be positive");
    return settings;
}

int MakeCrate(lua_State* state) {
    auto crate = std::make_unique<Crate>(ReadCrateSettings(state));
    // Taken before the move below leaves `crate` empty.
    const eg::EntityRef entity = crate.get();
    AddToLevel(std::move(crate));
    FinishSpawning(*entity.Get());
    return lua::PushEntity(state, entity);
}

const LevelFunctions s_functions{"level", {{"crate", MakeCrate}}};

}  // namespace
}  // namespace headless
