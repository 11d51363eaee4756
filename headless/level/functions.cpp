/*
 * Collects the groups of functions that LevelFunctions objects declare, installs them into the
 * script machine, and supplies the argument readers that the groups share. Groups enter a common
 * list when constructed and leave it when destroyed. InstallAll walks that list, so a group that
 * is constructed later is not installed by it.
 */
#include "headless/level/functions.h"

#include <lua.hpp>

#include "headless/geometry/geometry.h"
#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/native_call.h"
#include "headless/script/values.h"

namespace headless {
namespace {

// Built on first use, so static groups can register in whatever order their files are initialised.
// It is complete before the first group's constructor ends, and therefore outlives the static
// groups.
std::vector<const LevelFunctions*>& Registered() {
    static std::vector<const LevelFunctions*> s_registered;
    return s_registered;
}

}  // namespace

LevelFunctions::LevelFunctions(const char* tableName, std::vector<Function> functionList,
                               std::vector<Constant> constantList)
    : table(tableName), functions(std::move(functionList)), constants(std::move(constantList)) {
    Registered().push_back(this);
}

LevelFunctions::~LevelFunctions() { std::erase(Registered(), this); }

void LevelFunctions::InstallAll() {
    lua_State* state = lua::GetSeniorVM();
    for (const LevelFunctions* group : Registered()) {
        for (const auto& [name, function] : group->functions)
            InstallFunction(group->table, {function, name, Native::Side::ENGINE});
        // Drops the table pushed below once the group's constants are set, so the stack does not
        // grow with the number of groups.
        const StackGuard guard(state);
        PushGlobalTable(state, group->table);
        for (const auto& [name, value] : group->constants) {
            lua::PushValue(state, value);
            lua_setfield(state, -2, name);
        }
    }
}

com::qjstring ReadText(lua_State* state, int index) { return lua::lua_values<com::qjstring>::get(state, index); }

eg::Entity* ReadActorIfThere(lua_State* state, int index) {
    // A value of the wrong type throws, while an actor that is gone is left for the caller to
    // handle as null.
    if (!IsActorObject(state, index))
        RefuseType(state, index, "actor");
    return ToEntity(state, index);
}

eg::Entity& ReadActor(lua_State* state, int index) {
    eg::Entity* entity = ReadActorIfThere(state, index);
    if (!entity)
        RefuseValue(index, "the actor is gone");
    return *entity;
}

mt::Vector3 ReadSize(const Options& options) {
    const auto size = options.Require<mt::Vector3>("size");
    if (size.x < 0 || size.y < 0 || size.z < 0)
        Options::Refuse("size", "must not be negative");
    return size;
}

com::qjstring ReadMaterial(const Options& options, const com::qjstring& fallback) {
    const auto name = options.Find<com::qjstring>("material");
    // Only a name from the script is looked up. The fallback is returned unchecked, so a caller
    // may pass one that stands for no material.
    if (name && GetMaterialServer().FindMaterial(*name) < 0)
        Options::Refuse("material", "there is no material '" + *name + "'");
    return name.value_or(fallback);
}

}  // namespace headless
