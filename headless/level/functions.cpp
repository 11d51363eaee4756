#include "headless/level/functions.h"

#include <lua.hpp>

#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/native_call.h"
#include "headless/script/values.h"

namespace headless {
namespace {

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
        const StackGuard guard(state);
        PushGlobalTable(state, group->table);
        for (const auto& [name, value] : group->constants) {
            lua::PushValue(state, value);
            lua_setfield(state, -2, name);
        }
    }
}

eg::Entity& ReadActor(lua_State* state, int index) {
    if (!IsActorObject(state, index))
        RefuseType(state, index, "actor");
    eg::Entity* entity = ToEntity(state, index);
    if (!entity)
        RefuseValue(index, "the actor is gone");
    return *entity;
}

}  // namespace headless
