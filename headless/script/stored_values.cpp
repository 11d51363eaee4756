/*
 * Saves the script tables of actors to an archive and builds them again. Writer numbers the tables
 * and writes them in the order of their numbers; Reader meets the same numbers in the same order,
 * and so can create a table at its first mention. StoredValues holds the rebuilt tables on the Lua
 * stack between Read and GiveTo, which copies their entries into the actors. Writing, reading and
 * giving need the same actors in the same order, because a table is matched to its actor only by
 * position.
 */
#include "headless/script/stored_values.h"

#include <lua.hpp>

#include "binding/archive.h"
#include "headless/script/actor_object.h"
#include "headless/script/machine.h"
#include "headless/script/scalars.h"

// The tables are written one after another, each as keys and values and an END. They are numbered from 1: first
// one for each actor, then the others as they are first met. So neither direction needs recursion.
namespace headless {
namespace {

/// The first five are the alternatives of a Scalar, in their order.
enum class Tag : u32 { BOOLEAN, INTEGER, NUMBER, TEXT, ACTOR, TABLE, END };

class Writer {
public:
    explicit Writer(io::MemArchive& archive) : m_archive(archive) {
        lua_newtable(m_pState);
        m_iTables = lua_gettop(m_pState);
    }

    void Write(const std::vector<eg::Entity*>& actors) {
        for (eg::Entity* actor : actors) {
            // An actor without storage still gets an empty table, so that the k-th actor has
            // number k. That also needs each actor to be listed once, as a storage that is met
            // again gets no new number.
            if (!HasActorObject(*actor) || !PushActorStorage(m_pState, *actor))
                lua_newtable(m_pState);
            NumberTable();
        }
        // The count grows while this runs, as WriteTable numbers the tables that it meets. Take
        // two actors, the first holding a table that holds itself: that table becomes 3, is
        // written in the third turn, and names itself there as 3.
        for (u32 number = 1; number <= m_uiTableCount; ++number) {
            lua_rawgeti(m_pState, m_iTables, number);
            WriteTable();
        }
    }

private:
    /// Pops a table, and returns its number.
    u32 NumberTable() {
        // On both returns just two values are left to drop: the table and the result of the
        // lookup.
        const lua::ScopedPop pop(m_pState, 2);
        lua_pushvalue(m_pState, -1);
        if (lua_rawget(m_pState, m_iTables) != LUA_TNIL)
            return static_cast<u32>(lua_tointeger(m_pState, -1));
        lua_pushvalue(m_pState, -2);
        lua_rawseti(m_pState, m_iTables, ++m_uiTableCount);
        lua_pushvalue(m_pState, -2);
        lua_pushinteger(m_pState, m_uiTableCount);
        lua_rawset(m_pState, m_iTables);
        return m_uiTableCount;
    }

    /// Pops it.
    void WriteTable() {
        for (const Scalar& key : GetScalarKeys(m_pState, -1)) {
            const StackGuard guard(m_pState);
            std::visit(ScalarPusher{m_pState}, key);
            // The key is written only once its value is known to be one that can be saved, because
            // Reader takes a key without a value for an error.
            if (lua_rawget(m_pState, -2) == LUA_TTABLE) {
                WriteScalar(key);
                m_archive.Transfer(static_cast<u32>(Tag::TABLE), NumberTable());
            } else if (const std::optional<Scalar> value = ToScalar(m_pState, -1)) {
                WriteScalar(key);
                WriteScalar(*value);
            }
        }
        m_archive.Write(static_cast<u32>(Tag::END));
        lua_pop(m_pState, 1);
    }

    void WriteScalar(const Scalar& scalar) {
        m_archive.Write(static_cast<u32>(scalar.index()));
        std::visit([this](const auto& value) { WriteValue(value); }, scalar);
    }
    // An actor is saved as its bare id, which ReadValue takes back as a u32.
    void WriteValue(ActorId id) { m_archive.Write(static_cast<u32>(id)); }
    void WriteValue(const auto& value) { m_archive.Write(value); }

    io::MemArchive& m_archive;
    lua_State* m_pState = lua::GetSeniorVM();
    // Needs m_pState, so it must be declared after it. It is made before the constructor's body
    // pushes the table of numbers, which is therefore dropped with the Writer.
    StackGuard m_guard{m_pState};
    int m_iTables;  ///< Where a table stands that gives each table's number, and each number's table.
    u32 m_uiTableCount = 0;
};

class Reader {
public:
    Reader(io::MemArchive& archive, int tables) : m_archive(archive), m_iTables(tables) {}

    void Read(std::size_t actorCount) {
        // No entry announces the actors' own tables, so they are made first. The others are added
        // by PushTable while the loop below runs, which raises its limit.
        while (m_uiTableCount < actorCount)
            AddTable();
        for (u32 number = 1; number <= m_uiTableCount; ++number) {
            const StackGuard guard(m_pState);
            lua_rawgeti(m_pState, m_iTables, number);
            while (ReadValue())
                ReadEntry();
        }
    }

private:
    void AddTable() {
        lua_newtable(m_pState);
        lua_rawseti(m_pState, m_iTables, ++m_uiTableCount);
    }

    /// With a table and a key on the stack. The key is nil for an actor that was not saved.
    void ReadEntry() {
        if (!ReadValue())
            m_archive.OnReadError("a key without a value");
        // lua_rawset raises an error for a key that is nil or NaN, so such an entry is dropped.
        // NaN is the one value that does not equal itself.
        if (lua_isnil(m_pState, -2) || !lua_rawequal(m_pState, -2, -2))
            lua_pop(m_pState, 2);
        else
            lua_rawset(m_pState, -3);
    }

    /// Pushes it; false at the end of a table.
    bool ReadValue() {
        Tag tag = Tag::END;
        m_archive.TransferEnum(tag, Tag::END);
        const ScalarPusher push{m_pState};
        switch (tag) {
            case Tag::BOOLEAN:
                push(Take<bool>());
                break;
            case Tag::INTEGER:
                push(Take<lua_Integer>());
                break;
            case Tag::NUMBER:
                push(Take<lua_Number>());
                break;
            case Tag::TEXT:
                push(Take<com::qjstring>());
                break;
            case Tag::ACTOR:
                push(ActorId{Take<u32>()});
                break;
            case Tag::TABLE:
                PushTable(Take<u32>());
                break;
            case Tag::END:
                return false;
        }
        return true;
    }

    void PushTable(u32 number) {
        // A new table can only have the next number. After two actors the first one met is 3; when
        // 3 is named again, the same table is pushed, which keeps shared tables shared.
        if (number == m_uiTableCount + 1)
            AddTable();
        if (lua_rawgeti(m_pState, m_iTables, number) != LUA_TTABLE)
            m_archive.OnReadError("no such table");
    }

    template <class T>
    T Take() {
        T value{};
        m_archive.Read(value);
        return value;
    }

    io::MemArchive& m_archive;
    lua_State* m_pState = lua::GetSeniorVM();
    int m_iTables;
    u32 m_uiTableCount = 0;
};

}  // namespace

void WriteStoredValues(io::MemArchive& archive, const std::vector<eg::Entity*>& actors) {
    try {
        Writer(archive).Write(actors);
    } catch (const LuaError&) {  // Only a text can be refused, as it becomes one of the engine's.
        throw io::MemArchive::ArchiveSizeError(com::va(
            "a text in the script values has more than the %u characters that a save holds", com::qjstring::max_size));
    }
}

// The index is worked out before the push, and is where the new table then lands.
StoredValues::StoredValues() : m_pState(lua::GetSeniorVM()), m_iTables(lua_gettop(m_pState) + 1) {
    lua_newtable(m_pState);
}

// Drops the list and all that stands above it. So two of these must be destroyed in the reverse
// order of their making.
StoredValues::~StoredValues() { lua_settop(m_pState, m_iTables - 1); }

void StoredValues::Read(io::MemArchive& archive, const std::vector<eg::Entity*>& actors) {
    Reader(archive, m_iTables).Read(actors.size());
}

void StoredValues::GiveTo(const std::vector<eg::Entity*>& actors) const {
    lua_Integer number = 0;
    for (eg::Entity* actor : actors) {
        const StackGuard guard(m_pState);
        if (lua_rawgeti(m_pState, m_iTables, ++number) != LUA_TTABLE)
            return;
        // In the body the stack holds table, key, value, storage. Both copies use -3, as the first
        // push shifts the value to where the key was.
        for (lua_pushnil(m_pState); lua_next(m_pState, -2) && PushActorStorage(m_pState, *actor);) {
            lua_pushvalue(m_pState, -3);
            lua_pushvalue(m_pState, -3);
            lua_rawset(m_pState, -3);
            // Leaves the key on top, which lua_next needs to go on.
            lua_pop(m_pState, 2);
        }
    }
}

}  // namespace headless
