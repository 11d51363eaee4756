#pragma once

#include <vector>

#include "headless/level/options.h"

namespace headless {

/// Offers functions and constants to level scripts, as members of a global table. Make it a static:
///
///     const LevelFunctions s_functions{"level", {{"box", Box}, {"time", lua::InvokeFunction<Time>}}};
///
/// Whatever such a function throws becomes a script error that opens with its name. When it returns to the
/// level script itself, the work that it put off is done.
struct LevelFunctions {
    struct Function {
        const char* name;
        lua::NativeFunction function;
    };
    struct Constant {
        const char* name;
        u32 value;
    };

    LevelFunctions(const char* tableName, std::vector<Function> functionList, std::vector<Constant> constantList = {});
    LevelFunctions(const LevelFunctions&) = delete;
    LevelFunctions& operator=(const LevelFunctions&) = delete;
    ~LevelFunctions();

    /// Puts all of them into the running script machine.
    static void InstallAll();

    const char* table;
    std::vector<Function> functions;
    std::vector<Constant> constants;
};

// Each throws a LuaError for an argument or an option that is something else.

com::qjstring ReadText(lua_State* state, int index);
/// Null for an actor that is gone.
eg::Entity* ReadActorIfThere(lua_State* state, int index);
/// Refuses one that is gone.
eg::Entity& ReadActor(lua_State* state, int index);
/// The option "size", which is required and not negative.
mt::Vector3 ReadSize(const Options& options);
/// The option "material": the name of one that is defined, or else `fallback`.
com::qjstring ReadMaterial(const Options& options, const com::qjstring& fallback);

}  // namespace headless
