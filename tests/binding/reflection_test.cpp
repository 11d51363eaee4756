/*
 * Pins down how reflected fields are walked, looked up and turned into text, Lua values and raw
 * bytes, and how a global script event treats handlers that throw. The Reflection fixture adds a
 * Probe to a running game, since its cases read and write fields against a live Lua state. The raw
 * form cases need no game and compare exact bytes. The event cases use a dispatcher that notes its
 * own nesting count at each step.
 */
#include <lua.hpp>

#include "binding/lua/global_event.h"
#include "engine/kernel/class_items.h"
#include "headless/runtime/reflection.h"
#include "tests/support/game.h"
#include "tests/support/probe.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Dereferences the result unchecked, so the name must belong to a field of Probe; the lookup gives
// null for an unknown one.
meta::Field& FieldOf(const char* name) { return *meta::FindPropertyByName(&Probe::m_classMetaData, name); }

std::string RawFormOf(const meta::Item& item) {
    meta::RawStream stream;
    item.WriteRaw(stream);
    return stream.GetBytes();
}

struct Record : meta::Reflected {
    int GetSum() const { return whole; }

    int whole = 3;
    float real = 0.5f;
};

class Reflection : public Game {
protected:
    /// A link to the table that a Lua expression gives.
    lua::ParameterTableLink LinkTo(const std::string& expression) {
        // Leaves the one result on top of the Lua stack, where the -1 below picks it up, so
        // nothing may be pushed in between.
        GetRunner().RunText("return " + expression, "test", 1);
        return {lua::GetSeniorVM(), -1};
    }

    Probe m_probe;
};

TEST_F(Reflection, AWalkYieldsOwnFieldsFirstAndPassesOverEmptyTables) {
    const meta::Table root{"Root", sizeof(Record), nullptr, {meta::MakeMemberVarField("value", &Record::whole)}};
    const meta::Table bare{"Bare", sizeof(Record), &root, {}};
    const meta::Table leaf{
        "Leaf",
        sizeof(Record),
        &bare,
        {meta::MakeMemberVarField("value", &Record::real), meta::MakeFunctionField("sum", &Record::GetSum, "")}};

    std::vector<std::string> walk;
    for (const meta::Field& field : meta::FieldIterator(&leaf))
        walk.emplace_back((field.GetTypeName() + " " + field.GetName()).view());
    // The fields of leaf come first in their own order, bare adds none, and root's value still
    // appears although leaf has one of the same name.
    EXPECT_THAT(walk, ElementsAre("float value", "int sum", "int value"));
    // A lookup stops at the first match of that walk, so leaf's float hides root's int, while a
    // search from bare goes on to root.
    EXPECT_EQ(meta::FindPropertyByName(&leaf, "value"), leaf.GetFields()[0]);
    EXPECT_EQ(meta::FindPropertyByName(&bare, "value"), root.GetFields()[0]);
    EXPECT_EQ(meta::FindPropertyByName(&leaf, "other"), nullptr);

    Run("t = {}");
    meta::SerializeFieldsToLua(Record(), &leaf, LinkTo("t"));
    // The type prefixes f_ and i_ keep the two fields called value apart in one Lua table; the
    // function field isn't written.
    Run("assert(t.f_value == 0.5 and t.i_value == 3 and t.i_sum == nil)");
}

TEST_F(Reflection, ATableIsRegisteredWhileItExists) {
    {
        const meta::Table table{"Passing", sizeof(Record), nullptr, {}};
        EXPECT_EQ(meta::FindTable("Passing"), &table);
    }
    const meta::Table* found = nullptr;
    // The table above left the registry at the end of its block, so the name gives null and not
    // the address of a dead local.
    meta::AddTablePointerInit(&found, "Passing");
    EXPECT_EQ(found, nullptr);
}

TEST_F(Reflection, TextFormsGoBothWays) {
    const std::string id = std::to_string(m_probe.GetId());
    // The steps run in order on one probe, so a text that can't be read shows what an earlier step
    // left: count stays -12 after "apples", and "4 x" changes only the first number of origin. A
    // flag differs, since text without a number makes it false. An id with a trailing letter
    // clears target, and IsIdle, a function, ignores what it is given.
    const struct {
        const char* field;
        std::string in;
        std::string out;
    } steps[] = {
        {"flag", "2", "1"},
        {"flag", "true", "0"},
        {"flag", "-1", "1"},
        {"flag", "", "0"},
        {"count", "-12 apples", "-12"},
        {"count", "apples", "-12"},
        {"mask", "4294967295", "4294967295"},
        {"mask", "", "4294967295"},
        {"ratio", "15e-1", "1.500"},
        {"ratio", "none", "1.500"},
        {"model", "a b", "a b"},
        {"origin", "1 2.5 -3", "1.000 2.500 -3.000"},
        {"origin", "4 x", "4.000 2.500 -3.000"},
        {"angles", "0 10 90", "0.000 10.000 90.000"},
        {"target", id, id},
        {"target", id + "x", ""},
        {"IsIdle", "1", "0"},
    };
    for (const auto& step : steps) {
        FieldOf(step.field).FromString(m_probe, step.in.c_str());
        EXPECT_EQ(FieldOf(step.field).ToString(m_probe, 3).view(), step.out) << step.field << " from " << step.in;
    }
}

TEST_F(Reflection, ReadingKeepsAMissingNumberButEmptiesAMissingTextOrReference) {
    m_probe.count = 5;
    m_probe.mask = 9;
    const lua::ParameterTableLink link = LinkTo("{deep = {down = {count = 5, other = 6}}}");
    // Remembered to show at the end that neither the successful reads nor the failing ones leave
    // anything on the Lua stack.
    const int top = lua_gettop(lua::GetSeniorVM());
    meta::LuaSerializator reader(link, "deep.down", false);

    // The answer tells whether the field changed, not whether the key was found: count already is
    // 5, so this is false, while the 6 under "other" gives true.
    EXPECT_FALSE(FieldOf("count").Serialize(m_probe, reader, {}));
    EXPECT_TRUE(FieldOf("count").Serialize(m_probe, reader, "other"));
    EXPECT_EQ(m_probe.count, 6);
    EXPECT_FALSE(FieldOf("mask").Serialize(m_probe, reader, {}));
    EXPECT_EQ(m_probe.mask, 9u);
    m_probe.model = "old";
    EXPECT_TRUE(FieldOf("model").Serialize(m_probe, reader, {}));
    EXPECT_TRUE(m_probe.model.empty());
    m_probe.target = &m_probe;
    EXPECT_TRUE(FieldOf("target").Serialize(m_probe, reader, {}));
    EXPECT_FALSE(m_probe.target);
    // The key is missing as before, but the reference is empty already, so nothing changes this
    // time.
    EXPECT_FALSE(FieldOf("target").Serialize(m_probe, reader, {}));

    int value = -1;
    // Each path fails in its own way: the outer table has no "other", "missing" names no table,
    // count is a number, and the last path ends in a dot. The value must stay untouched in each
    // case.
    for (const char* path : {"", "missing", "deep.down.count", "deep."})
        EXPECT_FALSE(lua::GetSubtableValue(link, path, "other", value)) << path;
    EXPECT_EQ(value, -1);
    EXPECT_EQ(lua_gettop(lua::GetSeniorVM()), top);

    auto field = meta::MakeMemberVarField("other", &Probe::count, 1);
    // Takes the field's default from the table, so the reset below writes 6 over the 0.
    field.SerializeDefault(reader, {});
    m_probe.count = 0;
    field.ResetToDefault(m_probe);
    EXPECT_EQ(m_probe.count, 6);
}

TEST_F(Reflection, APropertyIsReadByNameAndOwnTypeOnly) {
    m_probe.SetName("spy");
    EXPECT_EQ(eg::GetActorProperty<com::qjstring>(m_probe, "uniqueName"), "spy");
    // The property exists, but it isn't stored as a Vector3, and no conversion is tried.
    EXPECT_THROW(eg::GetActorProperty<mt::Vector3>(m_probe, "angles"), meta::ActorPropertyBadTypeException);
    EXPECT_THAT(
        [&] { eg::GetActorProperty<mt::Vector3>(m_probe, "scale"); },
        testing::ThrowsMessage<eg::ActorPropertyNotFound>("property 'scale' not found in ''Probe::spy', 1/0/0'"));
}

TEST(RawForm, EachItemWritesItsWordsAndTexts) {
    // The s suffix keeps the zero bytes; as a plain literal the text would end at the first of
    // them.
    const std::string item = "\xFF\xFF\xFF\xFF\0\0\0\0"s;
    EXPECT_EQ(RawFormOf(eg::EntityFactoryAddress<Probe>()), item);
    // A text is written as its length, low byte first, and then its characters without a final
    // zero: "ab" gives a 2 and two bytes.
    EXPECT_EQ(RawFormOf(eg::ActorClassInfo("ab", "file")), item + "\2\0\0\0ab\1"s);
    EXPECT_EQ(RawFormOf(eg::EntityPropertyMap("x", "y")), item + "\1\0\0\0x\1\0\0\0y"s);
    EXPECT_EQ(RawFormOf(meta::TypedValue<int>("k", 7)), item + "\5\0\0\0\1\0\0\0k\7\0\0\0"s);
    EXPECT_EQ(RawFormOf(meta::MakeMemberVarField("r", &Record::real, 0, 16)),
              "\xFF\xFF\xFF\xFF\1\0\0\0\1\0\0\0r\0\0\0\0\0\0\0\0\x09\0\0\0\x10\0\0\0\4\0\0\0"s);
    EXPECT_EQ(RawFormOf(meta::MakeFunctionField("s", &Record::GetSum, "z")),
              "\xFF\xFF\xFF\xFF\2\0\0\0\1\0\0\0s\0\0\0\0\1\0\0\0z\5\0\0\0\x44\0\0\0"s);
}

TEST(LevelActor, ListsItsClassInfoFactoryAndEditorName) {
    std::vector<meta::EntryKind> kinds;
    for (const meta::Entry& entry : meta::FindTable("LevelActor")->GetEntries())
        kinds.push_back(entry.kind);
    EXPECT_THAT(kinds, ElementsAre(meta::EntryKind::CLASS_INFO, meta::EntryKind::FACTORY, meta::EntryKind::VALUE));
}

// Acts as its own script machine, so the call that an event makes comes back here and throws
// whatever failure holds. The steps then show in which order the event reacted.
struct ThrowingDispatcher : lua::Dispatcher, lua::ScriptMachine {
    ScriptMachine& GetMachine() override { return *this; }
    void HandleCallError(const com::qjstring& /*event*/, const LuaError& /*error*/) override { Note("error"); }
    void TryToDie() override { Note("done"); }
    bool PrepareScriptCall(const com::qjstring& /*function*/) override { return true; }
    void MakeScriptCall(int /*argumentCount*/) override { std::rethrow_exception(failure); }
    void Note(const char* step) { steps.push_back(step + " at "s + std::to_string(nesting)); }

    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("not a script error"));
    std::vector<std::string> steps;
};

TEST(GlobalEvent, AFailedHandlerIsHeldUntilItHasReportedAndTheNextStillRuns) {
    lua::GlobalEvent event("OnTest");
    ThrowingDispatcher dispatcher;
    dispatcher.failure = std::make_exception_ptr(LuaError("a script error"));
    event.AddHandler(dispatcher);
    event.AddHandler(dispatcher);
    event.Fire();
    // The nesting count is still 1 during the error report and back at 0 when TryToDie is called,
    // so a dispatcher can't go in the middle of its own report. The second pair shows that one
    // failure doesn't stop the next handler.
    EXPECT_THAT(dispatcher.steps, ElementsAre("error at 1", "done at 0", "error at 1", "done at 0"));
}

TEST(GlobalEvent, NestingCountsAreRestoredWhenAnExceptionPasses) {
    lua::GlobalEvent event("OnTest");
    ThrowingDispatcher dispatcher;
    event.AddHandler(dispatcher);
    // The default failure is no LuaError, so it passes through Fire to the caller, and both counts
    // must be unwound on the way.
    EXPECT_THROW(event.Fire(), std::runtime_error);
    EXPECT_EQ(event.GetNesting(), 0u);
    EXPECT_EQ(dispatcher.nesting, 0u);
}

}  // namespace
