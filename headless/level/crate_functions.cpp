#include "headless/geometry/geometry.h"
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
    settings.size = options.Require<mt::Vector3>("size");
    settings.mass = options.Get("mass", settings.mass);
    settings.material = options.Get("material", settings.material);
    settings.usable = options.Get("usable", settings.usable);

    if (std::min({settings.size.x, settings.size.y, settings.size.z}) < 0)
        Options::Refuse("size", "must not be negative");
    if (settings.mass <= 0)
        Options::Refuse("mass", "must be positive");
    if (GetMaterialServer().FindMaterial(settings.material) < 0)
        Options::Refuse("material", com::qjstring("there is no material '") + settings.material + "'");
    return settings;
}

int MakeCrate(lua_State* state) {
    auto crate = std::make_unique<Crate>(ReadCrateSettings(state));
    const eg::EntityRef entity = crate.get();
    AddToLevel(std::move(crate));
    FinishSpawning(*entity.Get());
    return lua::PushEntity(state, entity);
}

const LevelFunctions s_functions{"level", {{"crate", MakeCrate}}};

}  // namespace
}  // namespace headless
