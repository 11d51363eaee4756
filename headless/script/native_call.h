#pragma once

#include "engine/kernel/entity.h"

// The way from scripts into C++.
namespace headless {

/// A C++ function as scripts meet it.
struct Native {
    enum class Side { GAME, ENGINE };

    lua::NativeFunction function;
    const char* name;  ///< Opens its error texts, after the table.
    Side side = Side::GAME;
    const meta::Field* field = nullptr;  ///< For the accessor of a script field.
    const char* table = nullptr;         ///< The global table that holds it, for a function.
};

/// Runs it on the arguments on the stack, and raises whatever it throws as a script error. If no game code is
/// left running, the work that was put off is then done.
int CallNative(lua_State* state, const Native& native, eg::Entity* self = nullptr);

/// Pushes a script function that calls it.
void PushNative(lua_State* state, const Native& native);
/// The same for a method, whose first argument is `self`.
void PushMethod(lua_State* state, const Native& native);
bool IsMethod(lua_State* state, int index);

/// Stores it in a global table, under its name. Its errors then open with both: "level.spawn: ".
void InstallFunction(const char* tableName, const Native& native);
/// Does so for each lua::ExportFuncEntry.
void InstallExportedFunctions();

}  // namespace headless
