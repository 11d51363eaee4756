#pragma once

#include "binding/lua/stack.h"

// The one Lua state of a running engine, and the way from C++ into scripts.
namespace headless {

/// With the standard libraries, the tables of script classes and the functions that the game exports.
void StartScripts();
/// The entities should be gone by now.
void StopScripts();
/// Null while the machine is stopped.
lua_State* GetMainState();

/// Pushes the global table of that name, which is made if there is none.
void PushGlobalTable(lua_State* state, const char* name);

/// Whether a handler may be called now. If so, the stack has room for its arguments.
bool CanCallHandlers();
/// Calls the function below the arguments on the stack, as game code. If it fails, nothing is left and a
/// LuaError tells the file and line.
void CallHandlerFunction(lua_State* state, int argumentCount, int resultCount);
/// The same inside a GameCodeScope, for a function with `slotCount` values below it, which go with the call. The
/// lowest is `DescribeError`.
void CallPreparedHandler(lua_State* state, int slotCount, int argumentCount, int resultCount);
/// A message handler: turns whatever was raised into a text that tells the file and line.
int DescribeError(lua_State* state);
/// Calls the level script on the stack, which is not game code; the error has a traceback.
void CallLevelScript(lua_State* state, int resultCount);
void LogHandlerError(const com::qjstring& handler, const com::qjstring& owner, const LuaError& error);

/// While one exists, no handler is called.
class ScriptSilence {
public:
    ScriptSilence();
    ScriptSilence(const ScriptSilence&) = delete;
    ScriptSilence& operator=(const ScriptSilence&) = delete;
    ~ScriptSilence();
};

/// Puts the script stack back to the height that it had.
class StackGuard {
public:
    explicit StackGuard(lua_State* state);
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    ~StackGuard();

private:
    lua_State* m_pState;
    int m_iTop;
};

}  // namespace headless
