/*
 * Lets scripts call C++ functions and methods. PushThunk wraps a copy of a Native in a closure,
 * whose thunk reads it back and hands it to CallNative. That notes the call in s_call, runs the
 * function, then the deferred work, and turns C++ exceptions into Lua errors. GetSeniorVM,
 * ObjectPtrFromMetaCall and UserdataFromClosure answer from s_call, and so for the innermost call.
 */
#include "headless/script/native_call.h"

#include <lua.hpp>

#include "headless/kernel/game_code.h"
#include "headless/script/actor_object.h"
#include "headless/script/machine.h"

namespace headless {
namespace {

/// The innermost call from a script.
struct RunningCall {
    lua_State* state = nullptr;
    eg::Entity* self = nullptr;
    const meta::Field* field = nullptr;
};

RunningCall s_call;

// Calls nest when a native runs a handler that calls another native. Each scope keeps the outer
// call and puts it back, also when an exception passes through.
class CallScope {
public:
    explicit CallScope(const RunningCall& call) : m_outer(std::exchange(s_call, call)) {}
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope() { s_call = m_outer; }

private:
    RunningCall m_outer;
};

std::vector<const lua::ExportFuncEntry*>& Exports() {
    // Static entries of other sources may register before this one's own statics are set up. Made
    // on first use, the list is also destroyed after the static entries that erase themselves from
    // it.
    static std::vector<const lua::ExportFuncEntry*> s_exports;
    return s_exports;
}

void Install(const lua::ExportFuncEntry& entry) { InstallFunction(entry.tableName, {entry.function, entry.name}); }

/// A finalizer can start at any allocation, in the middle of whatever the engine is doing.
bool IsInFinalizer(lua_State* state) { return lua_gc(state, LUA_GCISRUNNING) < 0; }

int Run(lua_State* state, const Native& native, const eg::Entity* self) {
    if (native.side == Native::Side::ENGINE)
        return native.function(state);
    // A script field's accessor runs none of the entity's own code, but for the update that it asks for.
    const GameCodeScope scope(native.field ? nullptr : self);
    return native.function(state);
}

const Native& GetOwnNative(lua_State* state) {
    return *static_cast<const Native*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int FunctionThunk(lua_State* state) { return CallNative(state, GetOwnNative(state)); }

int MethodThunk(lua_State* state) {
    eg::Entity* self = ToEntity(state, 1);
    // On anything but a living actor, a method does nothing and returns no values.
    if (!self)
        return 0;
    // Without `self` the arguments start at 1, just as for a plain function.
    lua_remove(state, 1);
    return CallNative(state, GetOwnNative(state), self);
}

void PushThunk(lua_State* state, const Native& native, lua_CFunction thunk) {
    // The closure owns this copy, so the caller's Native may be a temporary. Its texts are held as
    // pointers and have to last as long as the closure.
    new (lua_newuserdatauv(state, sizeof(Native), 0)) Native(native);
    lua_pushcclosure(state, thunk, 1);
}

/// As a script writes it.
com::qjstring GetFullName(const Native& native) {
    return native.table ? com::qjstring(native.table) + "." + native.name : com::qjstring(native.name);
}

meta::Reflected* IfKindOf(eg::Entity* entity, const meta::Table* table) {
    return entity && entity->GetClassMetadata()->IsKindOf(table) ? entity : nullptr;
}

}  // namespace

int CallNative(lua_State* state, const Native& native, eg::Entity* self) {
    if (IsInFinalizer(state))
        return luaL_error(state, "%s: not from a finalizer", GetFullName(native).c_str());
    com::qjstring failure;
    try {
        // Lasts until after the deferred work, so handlers started by that work still run on this
        // coroutine.
        const CallScope call({state, self, native.field});
        const int resultCount = Run(state, native, self);
        // Comes after Run has returned and closed its GameCodeScope; within it, game code would
        // still count as running.
        RunDeferredWork();
        return resultCount;
    } catch (const std::exception& error) {
        // Copied, so that the Lua error is raised only after the handler has ended and the scope
        // above has restored the outer call.
        failure = error.what();
    } catch (void*) {  // NOLINT(misc-throw-by-value-catch-by-reference): Lua throws its own errors as pointers.
        throw;
    } catch (...) {
        failure = "unknown C++ exception";
    }
    return luaL_error(state, "%s: %s", GetFullName(native).c_str(), failure.c_str());
}

void PushNative(lua_State* state, const Native& native) { PushThunk(state, native, FunctionThunk); }
void PushMethod(lua_State* state, const Native& native) { PushThunk(state, native, MethodThunk); }
bool IsMethod(lua_State* state, int index) { return lua_tocfunction(state, index) == MethodThunk; }

void InstallFunction(const char* tableName, const Native& native) {
    lua_State* state = lua::GetSeniorVM();
    const StackGuard guard(state);
    PushGlobalTable(state, tableName);
    lua_pushstring(state, native.name);
    Native held = native;
    // Set on a copy, as the caller's Native need not name its table; GetFullName reads it for
    // error texts.
    held.table = tableName;
    PushNative(state, held);
    lua_rawset(state, -3);
}

void InstallExportedFunctions() {
    for (const lua::ExportFuncEntry* entry : Exports())
        Install(*entry);
}

}  // namespace headless

namespace lua {

// Handlers run on the coroutine that led to them, so that Lua's count of nested C calls takes them in.
lua_State* GetSeniorVM() { return headless::s_call.state ? headless::s_call.state : headless::GetMainState(); }

meta::Reflected* ObjectPtrFromMetaCall(lua_State* /*state*/, const meta::Table* table) {
    return headless::IfKindOf(headless::s_call.self, table);
}

meta::Reflected* ObjectPtrFromMeta(lua_State* state, const meta::Table* table, int index) {
    return headless::IfKindOf(headless::ToEntity(state, index), table);
}

void* UserdataFromClosure(lua_State* /*state*/, int slot) {
    // Taken from the running call and not from a real upvalue. It is null for other slots, and
    // when the call is not a field's accessor.
    return slot == 1 ? const_cast<meta::Field*>(headless::s_call.field) : nullptr;
}

ExportFuncEntry::ExportFuncEntry(NativeFunction wrapper, const char* functionName, const char* table,
                                 const char* prototypeText)
    : function(wrapper), name(functionName), tableName(table), prototype(prototypeText) {
    headless::Exports().push_back(this);
    // Entries made before the machine starts are only listed here, and StartScripts installs them;
    // later ones go in at once.
    if (headless::GetMainState())
        headless::Install(*this);
}

ExportFuncEntry::~ExportFuncEntry() { std::erase(headless::Exports(), this); }

}  // namespace lua
