#pragma once

#include "binding/exceptions.h"
#include "binding/meta/types.h"

struct lua_State;

namespace meta {
class Table;
}

// The engine's script machine, as the game sees it. In a call from a script the arguments stand at the
// indices 1, 2, ...; a method's `self` is not among them. A negative index counts from the top.
namespace lua {

/// Called by scripts; returns how many values it pushed. Whatever it throws becomes a script error.
using NativeFunction = int (*)(lua_State* state);

/// The state on which the game calls handlers and reads tables.
lua_State* GetSeniorVM();

/// A number from 0 to 1, where a method takes a share of something.
struct Fraction {
    float value = 0;
};

// Each throws a LuaError that names the argument when the value has another type. A bool may be nil.
void ReadValue(lua_State* state, int index, bool& value);
void ReadValue(lua_State* state, int index, int& value);
void ReadValue(lua_State* state, int index, u32& value);
void ReadValue(lua_State* state, int index, float& value);
void ReadValue(lua_State* state, int index, com::qjstring& value);
void ReadValue(lua_State* state, int index, mt::Vector3& value);
void ReadValue(lua_State* state, int index, mt::Angles& value);
/// Also refuses a number outside 0 to 1.
void ReadValue(lua_State* state, int index, Fraction& value);

void PushValue(lua_State* state, bool value);
void PushValue(lua_State* state, int value);
void PushValue(lua_State* state, u32 value);
void PushValue(lua_State* state, float value);
void PushValue(lua_State* state, const com::qjstring& value);
void PushValue(lua_State* state, const mt::Vector3& value);
void PushValue(lua_State* state, const mt::Angles& value);
void PushNil(lua_State* state);
void CreateEmptyTable(lua_State* state);
/// Pushes the one script object of an entity. Returns 0, with nothing pushed, if it can have none.
int PutWeakObjectToStack(lua_State* state, meta::Reflected* object, const meta::Table* table);

/// The `self` of the running method or script field; null if it is gone or not of that class.
meta::Reflected* ObjectPtrFromMetaCall(lua_State* state, const meta::Table* table);
/// The same for the value at an index.
meta::Reflected* ObjectPtrFromMeta(lua_State* state, const meta::Table* table, int index);
/// What the registry gave the running closure: for a script field's accessors, slot 1 is its meta::Field.
void* UserdataFromClosure(lua_State* state, int slot);

// These never run script code: metatables are not consulted.
/// Replaces the table on top by its subtable at `path` ("a.b"; empty for itself), or pops it and fails.
bool FindSubtable(lua_State* state, const com::qjstring& path);
/// Replaces the key on top by its value in the table below it.
void TableGet(lua_State* state);
/// Pops a key and then a value above it, and stores them in the table below.
void TableSet(lua_State* state);
bool ValuePresent(lua_State* state, int index);
void StackPop(lua_State* state, int count);

/// Pops `count` values when it goes out of scope.
class ScopedPop {
public:
    ScopedPop(lua_State* state, int count) : m_pState(state), m_iCount(count) {}
    ScopedPop(const ScopedPop&) = delete;
    ScopedPop& operator=(const ScopedPop&) = delete;
    ~ScopedPop() { StackPop(m_pState, m_iCount); }

private:
    lua_State* m_pState;
    int m_iCount;
};

/// How a T crosses into and out of a script. `put` returns how many values it pushed.
template <class T>
struct lua_values {
    static T get(lua_State* state, int index) {
        T value{};
        ReadValue(state, index, value);
        return value;
    }
    static int put(lua_State* state, const T& value) {
        static_assert(meta::PropertyType<T>, "no script form; for an entity include engine/kernel/entity.h");
        PushValue(state, value);
        return 1;
    }
};

}  // namespace lua
