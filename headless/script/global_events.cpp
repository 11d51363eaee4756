/*
 * Lets scripts handle global events by defining global functions. One static dispatcher is added
 * to each registered event. PrepareScriptCall looks up the function by name and leaves it on the
 * stack, the arguments go on top, and MakeScriptCall runs it.
 */
#include <lua.hpp>

#include "binding/lua/global_event.h"
#include "headless/script/machine.h"

namespace lua {
namespace {

/// Hears every global event for the engine's one script machine, whenever that is running.
class GlobalDispatcher final : public Dispatcher, private ScriptMachine {
public:
    static GlobalDispatcher& Get() {
        static GlobalDispatcher s_dispatcher;
        return s_dispatcher;
    }

    ScriptMachine& GetMachine() override { return *this; }
    void HandleCallError(const com::qjstring& event, const LuaError& error) override {
        headless::LogHandlerError(event, {}, error);
    }
    // The dispatcher is a static shared by the events, so it has nothing to give up here.
    void TryToDie() override {}

private:
    bool PrepareScriptCall(const com::qjstring& function) override {
        // Has to precede the pushes below, as it also reserves their stack room.
        if (!headless::CanCallHandlers())
            return false;
        lua_State* state = GetSeniorVM();
        lua_pushglobaltable(state);
        PushValue(state, function);
        // A raw read runs no metamethod, which could raise an error outside a protected call.
        const bool found = lua_rawget(state, -2) == LUA_TFUNCTION;
        lua_remove(state, -2);
        if (!found)
            lua_pop(state, 1);
        return found;
    }
    void MakeScriptCall(int argumentCount) override { headless::CallHandlerFunction(GetSeniorVM(), argumentCount, 0); }
};

}  // namespace

void RegisterGlobalEvent(const com::qjstring& /*name*/, GlobalEvent& event) {
    event.AddHandler(GlobalDispatcher::Get());
}
void UnRegisterGlobalEvent(GlobalEvent& event) { event.RemoveHandler(GlobalDispatcher::Get()); }

}  // namespace lua
