#pragma once

#include "binding/lua/stack.h"

namespace lua {

/// Ties the game to one script table: its functions are the handlers, its fields the values.
class TableLinkBase {
public:
    virtual ~TableLinkBase() = default;

    /// Pushes the handler and its `self`; false, with nothing pushed, if there is no such function.
    virtual bool PrepareHandlerCall(const char* name) = 0;
    /// Runs a prepared handler and leaves its results. Throws LuaError, with nothing left, if it fails.
    virtual void MakeHandlerCall(int argumentCount, int resultCount);
    virtual void HandleCallError(const char* name, const LuaError& error);
    /// False, with nothing pushed, if there is no table.
    virtual bool MyTableToStack() const = 0;
    virtual lua_State* GetState() const { return GetSeniorVM(); }

    /// False only if there is no such handler. One that fails is reported, and counts as called.
    template <class... Args>
    bool CallHandler(const char* name, const Args&... args) {
        if (!PrepareHandlerCall(name))
            return false;
        [[maybe_unused]] lua_State* state = GetSeniorVM();
        int count = 1;
        ((count += lua_values<Args>::put(state, args)), ...);
        try {
            MakeHandlerCall(count, 0);
        } catch (const LuaError& error) {
            HandleCallError(name, error);
        }
        return true;
    }

    /// `result` keeps its value if the handler is missing or fails.
    bool CallHandlerBool(const char* name, bool& result) {
        if (!PrepareHandlerCall(name))
            return false;
        try {
            MakeHandlerCall(1, 1);
            const ScopedPop pop(GetSeniorVM(), 1);
            result = lua_values<bool>::get(GetSeniorVM(), -1);
        } catch (const LuaError& error) {
            HandleCallError(name, error);
        }
        return true;
    }
};

/// A table on the script stack, such as an argument. Valid until the call that it belongs to returns.
/// Over any other value it is a link without a table.
class ParameterTableLink final : public TableLinkBase {
public:
    ParameterTableLink(lua_State* state, int index);

    bool PrepareHandlerCall(const char* /*name*/) override { return false; }
    bool MyTableToStack() const override;
    lua_State* GetState() const override { return m_pState; }

private:
    lua_State* m_pState;
    int m_iIndex;  ///< Counted from the bottom.
};

template <>
struct lua_values<ParameterTableLink> {
    static ParameterTableLink get(lua_State* state, int index) { return {state, index}; }
};

/// An entity's script object, together with the script class whose functions it offers.
class ObjectTableLink final : public TableLinkBase {
public:
    /// `className` names the entity's kind in error reports.
    ObjectTableLink(const com::qjstring& className, eg::Entity& owner);
    ObjectTableLink(const ObjectTableLink&) = delete;
    ObjectTableLink& operator=(const ObjectTableLink&) = delete;
    ~ObjectTableLink() override;

    /// Makes the table at a path such as "WeaponClasses.Rifle" the script class; false if there is none.
    bool CreateLinkedTable(const com::qjstring& path);

    bool PrepareHandlerCall(const char* name) override;
    void MakeHandlerCall(int argumentCount, int resultCount) override;
    void HandleCallError(const char* name, const LuaError& error) override;
    bool MyTableToStack() const override;

private:
    com::qjstring m_sClassName;
    eg::Entity& m_owner;
};

/// Reads `key` of the subtable at `path`, which is empty for the table itself. False, with `value`
/// untouched, if any of them is missing.
template <class T>
bool GetSubtableValue(const TableLinkBase& link, const com::qjstring& path, const com::qjstring& key, T& value) {
    lua_State* state = link.GetState();
    if (!link.MyTableToStack() || !FindSubtable(state, path))
        return false;
    PushValue(state, key);
    TableGet(state);
    const ScopedPop pop(state, 2);
    if (!ValuePresent(state, -1))
        return false;
    try {
        value = lua_values<T>::get(state, -1);
    } catch (const LuaError& error) {
        throw LuaError("field '" + key + "': " + error.what());
    }
    return true;
}

/// Does nothing if the table or the subtable is missing.
template <class T>
void SetSubtableValue(const TableLinkBase& link, const com::qjstring& path, const com::qjstring& key, const T& value) {
    lua_State* state = link.GetState();
    if (!link.MyTableToStack() || !FindSubtable(state, path))
        return;
    PushValue(state, key);
    lua_values<T>::put(state, value);
    TableSet(state);
    StackPop(state, 1);
}

/// A key of the table itself, or `fallback`.
template <class T>
T GetTableValue(const TableLinkBase& link, const com::qjstring& key, T fallback = {}) {
    GetSubtableValue(link, {}, key, fallback);
    return fallback;
}

template <class T>
void SetTableValue(const TableLinkBase& link, const com::qjstring& key, const T& value) {
    SetSubtableValue(link, {}, key, value);
}

}  // namespace lua
