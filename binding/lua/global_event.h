#pragma once

#include <vector>

#include "binding/exceptions.h"

namespace lua {

/// Counts, for as long as it lives, one more call that is under way.
class Nesting {
public:
    explicit Nesting(u32& count) : m_count(count) { ++m_count; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --m_count; }

private:
    u32& m_count;
};

/// Calls global script functions by name.
class ScriptMachine {
public:
    virtual ~ScriptMachine() = default;

    /// False if there is no such function.
    virtual bool PrepareScriptCall(const com::qjstring& function) = 0;
    /// Throws LuaError if the function fails.
    virtual void MakeScriptCall(int argumentCount) = 0;
};

/// The engine's listener to global events, on behalf of one script machine.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    virtual ScriptMachine& GetMachine() = 0;
    virtual void HandleCallError(const com::qjstring& event, const LuaError& error) = 0;
    /// Lets a dispatcher that was withdrawn in mid-call go, once `nesting` is 0.
    virtual void TryToDie() = 0;

    u32 nesting = 0;
};

class GlobalEvent;

void RegisterGlobalEvent(const com::qjstring& name, GlobalEvent& event);
void UnRegisterGlobalEvent(GlobalEvent& event);

/// An event that belongs to no actor: scripts hear it through the global function of the same name.
class GlobalEvent {
public:
    explicit GlobalEvent(const com::qjstring& name) : m_sName(name) { RegisterGlobalEvent(m_sName, *this); }
    GlobalEvent(const GlobalEvent&) = delete;
    GlobalEvent& operator=(const GlobalEvent&) = delete;
    ~GlobalEvent() { UnRegisterGlobalEvent(*this); }

    void AddHandler(Dispatcher& handler) { m_handlers.push_back(&handler); }
    void RemoveHandler(const Dispatcher& handler) {
        for (Dispatcher*& entry : m_handlers)
            entry = entry == &handler ? nullptr : entry;
        if (m_uiNesting == 0)
            FlushDeadHandlers();
    }

    void Fire() {
        const Nesting firing(m_uiNesting);
        // NOLINTNEXTLINE(modernize-loop-convert): a handler may add another.
        for (std::size_t i = 0; i < m_handlers.size(); ++i) {
            if (m_handlers[i])
                CallHandler(*m_handlers[i]);
        }
        if (m_uiNesting == 1)
            FlushDeadHandlers();
    }
    u32 GetNesting() const { return m_uiNesting; }

private:
    void CallHandler(Dispatcher& handler) const {
        Call(handler);
        handler.TryToDie();
    }
    void Call(Dispatcher& handler) const {
        const Nesting calling(handler.nesting);
        try {
            if (handler.GetMachine().PrepareScriptCall(m_sName))
                handler.GetMachine().MakeScriptCall(0);
        } catch (const LuaError& error) {
            handler.HandleCallError(m_sName, error);
        }
    }
    void FlushDeadHandlers() { std::erase(m_handlers, nullptr); }

    std::vector<Dispatcher*> m_handlers;  ///< Null where one left while the event was being fired.
    com::qjstring m_sName;
    u32 m_uiNesting = 0;
};

}  // namespace lua
