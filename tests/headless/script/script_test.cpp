/*
 * Runs Lua snippets against the scripting layer and checks what reaches the C++ side and what
 * comes back. The fixture spawns a probe actor into the Lua global p before a test body starts,
 * and globals set by one Run are still there for the next, so tests build their scene in steps.
 * Results are judged by asserts inside the snippet, by reading the C++ object behind a global
 * through Actor, or by the text from TakeLog, TakeErrors and ErrorOf. TakeLog and TakeErrors hand
 * over what has gathered and empty it, so a later check sees only newer text.
 */
#include <lua.hpp>

#include "creatures/bot2.h"
#include "headless/animation/anim_controller.h"
#include "tests/support/game.h"
#include "tests/support/probe.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Gives a test a spawned probe and, on the way out, holds it to leaving the Lua stack as empty as
// it should be between calls.
class Script : public Game {
protected:
    // p is a global on purpose: a local would end with this chunk, and Actor("p") could not reach
    // it from C++.
    Script() { Run("p = level.spawn('probe', {uniqueName = 'spy'})"); }
    // A C++ path that pushes a Lua value and forgets to pop it shows up here, whatever the test
    // was about. This body runs before the destructor of Game, so the state is looked at before
    // the base part is torn down.
    ~Script() override { EXPECT_EQ(lua_gettop(lua::GetSeniorVM()), 0); }
};

TEST_F(Script, ReadsAndWritesPropertiesOfEveryType) {
    // The values survive the trip exactly: 0.25 has an exact float form, and 0xFFFFFFFF is the
    // largest 32-bit mask, which must not come back as -1. The key "stock/Count" writes what
    // p.count reads. The property charge answers only to level.get, while p.charge is nil, so the
    // two ways of reading are not interchangeable.
    Run(R"(
        home = level.spawn("level")
        level.set(p, {flag = true, ["stock/Count"] = -3, mask = 0xFFFFFFFF, ratio = 0.25, model = "cube",
                      origin = {x = 1, z = 3}, angles = {yaw = 90}, target = home})
        assert(p.flag == true and p.count == -3 and p.mask == 0xFFFFFFFF and p.ratio == 0.25 and p.model == "cube")
        assert(p.origin.y == 0 and p.origin.z == 3 and p.angles.yaw == 90 and p.target == home)
        assert(level.get(p, "stock/Count") == -3 and level.get(p, "IsIdle") == false)
        assert(level.get(p, "charge") == 100 and p.charge == nil)
        p.count, p.angles = 4.0, {pitch = 5}
    )");
    const Probe& probe = Actor<Probe>("p");
    // 4.0 is a Lua float, yet it is taken for an integer property because it has no fraction.
    EXPECT_EQ(probe.count, 4);
    EXPECT_EQ(probe.origin, (mt::Vector3{1, 0, 3}));
    // The yaw of 90 set earlier is back to 0: a key left out of a vector or angles table means
    // zero, not "keep the old value".
    EXPECT_EQ(probe.angles, (mt::Angles{.pitch = 5}));
    EXPECT_TRUE(probe.GetState() & eg::Entity::STATE_SCRIPTED);

    // Plain assignment of something that is no actor clears the reference without an error,
    // whereas level.set refuses the same mistake with a message.
    Run("p.target = 5; assert(p.target == nil)");
    // Deleting the target must clear the reference held by p, or the property would go on offering
    // an actor that is gone.
    Run("p.target = home; level.delete(home); assert(p.target == nil)");
}

TEST_F(Script, AnActorIsOneObjectThatOffersItsClassAndKeepsWhatIsStored) {
    // Adding 1 to rank reads 1 from the class but stores 2 on the actor, so the class keeps 1 for
    // other actors that share it. Taking the class name away removes the inherited Greet, while
    // rank stays because it now belongs to p itself.
    Run(R"(
        assert(level.find("spy") == p and level.find("nobody") == nil and level.find("") == nil)
        assert(p.count == 0, "spawning leaves what the constructor set")
        assert(p:Add(1, 2) == 3)

        ActorClasses.Base = {Greet = function(self) return "I am " .. self.uniqueName end}
        ActorClasses.Spy = setmetatable({rank = 1}, {__index = ActorClasses.Base})
        p.luaSubclassName = "Spy"
        p.rank = p.rank + 1
        assert(p:Greet() == "I am spy" and p.rank == 2 and ActorClasses.Spy.rank == 1)
        p.luaSubclassName = ""
        assert(p.Greet == nil and p.rank == 2)
    )");
    // A class name that does not exist does not stop the script; the complaint goes to the error
    // log and names the table entry that was looked for.
    Run("p.luaSubclassName = 'Typo'");
    EXPECT_THAT(TakeErrors(), HasSubstr("ActorClasses.Typo"));
}

TEST_F(Script, PairsGoesInAnOrderThatNoAddressDecides) {
    // Each value is the place at which its key must come: true first, then the integers 1 and 2,
    // then 0.5, then strings by alphabet, then actors with the older p before younger, and the
    // plain table last. The entry fig would fall between apple and pear, but the first turn of the
    // loop clears it, so it must be skipped without upsetting the walk. A __pairs metamethod still
    // takes over, and nil is still an error.
    Run(R"(
        local younger = level.spawn("level")
        local t = {2, 3, [{}] = 9, [younger] = 8, [p] = 7, pear = 6, fig = "cleared", apple = 5, [0.5] = 4, [true] = 1}
        local seen = ""
        for _, value in pairs(t) do seen, t.fig = seen .. value, nil end
        assert(seen == "123456789", seen)
        for key in pairs(setmetatable({}, {__pairs = function() return next, {own = 1} end})) do seen = key end
        assert(seen == "own" and not pcall(pairs, nil))
    )");
}

TEST_F(Script, ASolidIsFoundByItsNameToo) {
    // The name is given after the box exists, so the search has to follow a later change of
    // uniqueName and forget the box once it is deleted.
    Run(R"(
        local wall = level.box{size = {x = 1, y = 1, z = 1}}
        wall.uniqueName = "wall"
        assert(level.find("wall") == wall)
        level.delete(wall)
        assert(level.find("wall") == nil)
    )");
}

TEST_F(Script, AHandlerIsSoughtInTheActorThenItsClassThenWhatThatInherits) {
    // A is defined on all three levels and the actor's own wins, B falls to the class, C to what
    // the class inherits, and D is found nowhere and passes quietly. Add is also a C++ method:
    // p:Add(1, 2) still calls that method and prints nothing, while Fire("Add") reaches the
    // handler of the same name.
    Run(R"(
        local function says(word) return function(self) assert(self == p); print(word) end end
        local base = {A = says "base", B = says "base", C = says "base"}
        ActorClasses.Spy = setmetatable({A = says "class", B = says "class", Add = says "handler"}, {__index = base})
        p.luaSubclassName, p.A = "Spy", says "own"
        p:Add(1, 2)
        for _, name in ipairs{"A", "B", "C", "D", "Add"} do p:Fire(name) end
    )");
    EXPECT_EQ(TakeLog(), "own\nclass\nbase\nhandler\n");

    // The handler p.A is still stored; the state bit alone keeps Fire from calling it.
    Actor("p").SetStateBits(eg::Entity::STATE_NO_SCRIPT_EVENTS, true);
    Run("p:Fire('A')");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Script, AQuestionKeepsItsFallbackUnlessAHandlerAnswers) {
    // No answers properly, Fails raises an error, and Odd returns a string where a boolean is due.
    Run("function p.No() return false end; function p.Fails() error('oops') end; function p.Odd() return 'x' end");
    eg::Entity& probe = Actor("p");
    // The fallback is true, so a result of false can only have come from the handler.
    EXPECT_FALSE(probe.AskScript("No", true));
    // The three ways of giving no usable answer all end in the fallback: no handler, a failing one
    // and one of the wrong type.
    for (const char* handler : {"Missing", "Fails", "Odd"})
        EXPECT_TRUE(probe.AskScript(handler, true)) << handler;
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("oops"), HasSubstr("boolean expected")));
}

TEST_F(Script, DamageArrivesAsATableWithTaggedKeys) {
    // The handler gets the keys of level.damage under other names: amount arrives as f_amount and
    // issuer as r_issuer. Fields the caller left out are present with defaults, such as 1 for
    // f_factor and -1 for i_hitBox, so a handler need not test them for nil.
    Run(R"(
        function p:OnDamage(damage) got = damage end
        level.damage(p, {amount = 12.5, type = 3, issuer = p})
        assert(got.f_amount == 12.5 and got.u_type == 3 and got.r_issuer == p)
        assert(got.f_factor == 1 and got.i_hitBox == -1 and got.s_bodyPart == "")
    )");
}

TEST_F(Script, AMessageIsCarriedOutAndEveryListenerHearsItsSignal) {
    // The first send returns false though the flag is set: the result tells whether a listener
    // heard the signal, not whether the message was carried out. Once two listeners exist the same
    // message returns true.
    Run(R"(
        assert(level.send(p, "cmd_turn_on") == false and p.flag)
        level.on("evt_turn_on", function() error("first") end)
        level.on("evt_turn_on", function(sender, ...) print(sender.uniqueName, ...) end)
        level.on("evt_left", print)
        level.set(p, {count = 2, model = "cube"})
        assert(level.send(p, "cmd_turn_on") == true)
    )");
    // The second listener runs although the first one raised an error, and gets count and model
    // after the sender. The exact match also shows that the print registered for evt_left stayed
    // silent.
    EXPECT_EQ(TakeLog(), "spy\t2\tcube\n");
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("evt_turn_on"), HasSubstr("first")));
}

TEST_F(Script, AMethodOfAGoneActorOrOnAWrongSelfReturnsNothing) {
    // select("#") counts results, so it tells "returned nothing" from "returned nil". The self is
    // judged before the arguments: the bad "x" draws no complaint when self is wrong. After
    // deletion a second delete is harmless, writing count has no effect, and reading it gives nil,
    // but note survives because it was stored from Lua and is no property of the C++ object.
    Run(R"(
        local add = p.Add
        for _, self in ipairs{level.spawn("level"), {}, 5, io.stdout} do assert(select("#", add(self, "x")) == 0) end
        assert(select("#", add()) == 0)
        p.note = "kept"
        level.delete(p)
        level.delete(p)
        p.count = 1
        assert(select("#", p:Add(1, 2)) == 0 and select("#", p:Fire("A")) == 0)
        assert(p.count == nil and p.note == "kept" and not level.exists(p) and not level.exists(nil))
    )");
}

TEST_F(Script, BadInputIsAnErrorThatNamesIt) {
    // The values of pause and speed, and the text "kept", are snapshots; the asserts after the
    // loop compare against them to show that no refused call changed anything.
    Run(R"(level.bot_file("plain", {})
           level.model("poser", {animations = {aim = 1}})
           level.bot_file("poser", {model = "poser"})
           hero = level.spawn("Player2", {botFilename = "plain"})
           bot = level.spawn("Bot2", {botFilename = "poser", botType = "butcher", origin = {z = 5}})
           level.wait(0.1)
           console.set("bot2_debugbottype", "kept")
           pause, speed = bot:GetAttackPause(), console.get("mc_maxspeed"))");
    // Each script is paired with a part of the error it must raise; "test:1" is the chunk name and
    // line. NaN needs its own check, since every ordered comparison with it is false and a plain
    // range test could let it through. 1e39 is a fine double but exceeds the largest float, about
    // 3.4e38, and 2^32 is one past the largest 32-bit unsigned value. Rows that pair a good count
    // = 1 with a bad entry test that a table is written whole or not at all.
    const std::pair<const char*, const char*> cases[] = {
        {"p:Add(1, '2')", "test:1: Add: bad argument #2 (number expected, got string)"},
        {"p:Fire(p)", "bad argument #1 (string expected, got actor)"},
        {"p.flag = 1", "flag: bad argument #1 (boolean expected, got number)"},
        {"p.origin = {y = 0/0}", "origin: bad argument #1 ('y': not a finite number)"},
        {"p.origin = {y = 1e300}", "origin: bad argument #1 ('y': beyond a float's range)"},
        {"p.origin = {1, 2, 3}", "the keys must be x, y and z"},
        {"level.set(p, {count = 1, angles = {yaw = 1e39}})", "'angles': 'yaw': beyond a float's range"},
        {"level.set(p, {count = 1, origin = {w = 1}})", "unknown key 'w'"},
        {"level.set(p, {count = 1, ratio = 1/0})", "'ratio': not a finite number"},
        {"level.set(p, {count = 1, target = 'me'})", "'target': actor expected, got string"},
        {"level.set(p, {IsIdle = true})", "'IsIdle': the property is read-only"},
        {"level.spawn('probe', {uniqueName = 'twin', zest = 1})", "'zest': unknown property of Probe"},
        {"level.spawn('Entity')", "unknown class 'Entity'"},
        {"level.spawn('probe', {}, 'parent')", "bad argument #3 (actor expected, got string)"},
        {"level.get(p, 'zest')", "'zest': unknown property"},
        {"local q = level.spawn('probe'); level.delete(q); level.get(q, 'count')", "the actor is gone"},
        {"level.damage(p, {amount = 1, colour = 2})", "unknown key 'colour'"},
        {"level.damage(p, {})", "'amount': missing"},
        {"level.send(p, 'cmd_dance')", "'cmd_dance'"},
        {"level.on('evt_left', 5)", "function expected"},
        {"level.on('evt_nosuch', print)", "test:1: level.on: unknown signal 'evt_nosuch'"},
        {"level.on('cmd_turn_on', print)", "test:1: level.on: unknown signal 'cmd_turn_on'"},
        {"level.wait(1/0)", "not a finite number"},
        {"console.set('cl_typo', 1)", "unknown variable 'cl_typo'"},
        {"console.set('cl_fov', {})", "bad argument #2"},
        {"p.mask = -1", "test:1: mask: bad argument #1 (must not be negative)"},
        {"p.mask = 2^32", "test:1: mask: bad argument #1 (must be from 0 to 4294967295)"},
        {"p.count = 4.5", "test:1: count: bad argument #1 (number has no integer representation)"},
        {"p:Add(1, 0/0)", "test:1: Add: bad argument #2 (number has no integer representation)"},
        {"hero:SetHealth(0/0)", "test:1: SetHealth: bad argument #1 (not a finite number)"},
        {"hero:SetHealth(1e300)", "test:1: SetHealth: bad argument #1 (beyond a float's range)"},
        {"bot:SetAttackPause(0/0)", "test:1: SetAttackPause: bad argument #1 (not a finite number)"},
        {"hero:GiveItem(9.5, 1)", "test:1: GiveItem: bad argument #1 (number has no integer representation)"},
        {"hero:GiveItem(2^40, 1)", "test:1: GiveItem: bad argument #1 (must be from -2147483648 to 2147483647)"},
        {"hero:GiveItem(0/0, 1)", "test:1: GiveItem: bad argument #1 (number has no integer representation)"},
        {"hero:GiveItem(9, -1/0)", "test:1: GiveItem: bad argument #2 (not a finite number)"},
        {"hero:GetBodyPartByHitBoxNumber(0/0)",
         "test:1: GetBodyPartByHitBoxNumber: bad argument #1 (number has no integer representation)"},
        {"level.damage(hero, {amount = 1, hit_box = 0/0})",
         "test:1: level.damage: 'hit_box': number has no integer representation"},
        {"actors.A_CheckSpawnSphere({}, 0/0, 0)",
         "test:1: actors.A_CheckSpawnSphere: bad argument #2 (not a finite number)"},
        {"console.set('mc_maxspeed', 'fast')", "test:1: console.set: 'mc_maxspeed': takes a number, not 'fast'"},
        {"console.set('mc_maxspeed', 'inf')", "test:1: console.set: 'mc_maxspeed': takes a number, not 'inf'"},
        {"console.set('mc_maxspeed', 'nan')", "test:1: console.set: 'mc_maxspeed': takes a number, not 'nan'"},
        {"console.set('mc_maxspeed', '1e39')", "test:1: console.set: 'mc_maxspeed': '1e39' is beyond a float's range"},
        {"level.set(p, {count = 1, mask = -0.5})", "test:1: level.set: 'mask': must not be negative"},
        {"level.damage(p, {amount = 1, type = -1})", "test:1: level.damage: 'type': must not be negative"},
        {"input.set{buttons = ~input.FIRE}", "test:1: input.set: 'buttons': must not be negative"},
        {"bot:StartAnimationAimAtBone{Bot = hero, Bone = 'head', Animation = 'aim', AnimChannel = -1}",
         "test:1: StartAnimationAimAtBone: field 'AnimChannel': must not be negative"},
        {"bot:StartAnimationAimAtBone{Bot = hero, Bone = 'head', Animation = 'aim', AnimChannel = 2^32}",
         "test:1: StartAnimationAimAtBone: field 'AnimChannel': must be from 0 to 4294967295"},
        {"bot:GetBonePosition(-1, {}, {})", "test:1: GetBonePosition: bad argument #1 (must not be negative)"},
        {"bot:SetAnimAttribute('HITLEGS', -1)", "test:1: SetAnimAttribute: bad argument #2 (must not be negative)"},
        {"console.set('bot2_debugbottype', 'a\\0b')",
         "test:1: console.set: 'bot2_debugbottype': takes no text with a NUL byte"},
        {"console.set('mc_maxspeed', '1\\0')", "test:1: console.set: 'mc_maxspeed': takes no text with a NUL byte"},
        {"console.set('cl_fov', 0/0)", "test:1: console.set: 'cl_fov': not a finite number"},
        {"console.set('cl_fov', 1/0)", "test:1: console.set: 'cl_fov': not a finite number"},
        {"console.set('cl_fov', -1/0)", "test:1: console.set: 'cl_fov': not a finite number"},
        {"p.origin = {x = '1'}", "test:1: origin: bad argument #1 ('x': number expected, got string)"},
        {"level.spawn('probe', {angles = {yaw = p}})",
         "test:1: level.spawn: 'angles': 'yaw': number expected, got actor"},
        {"input.set{fire = 1}", "test:1: input.set: unknown key 'fire'"},
        {"console.get('cl_typo')", "test:1: console.get: unknown variable 'cl_typo'"},
        {"level.get(p, 'zest')", "test:1: level.get: 'zest': unknown property of Probe"},
        {"actors.A_NavCheckPath({}, 5, 0)",
         "test:1: actors.A_NavCheckPath: bad argument #2 (vector expected, got number)"},
    };
    // The scripts share one scene, so a row that did leave a change behind is caught by the checks
    // after the loop.
    for (const auto& [script, message] : cases)
        EXPECT_THAT(ErrorOf(script), HasSubstr(message)) << script;
    // If any of the tables had been written in part, count would be 1 here. The name twin must not
    // be found either: a spawn refused over an unknown property leaves no half-made actor.
    Run(R"(assert(p.count == 0 and p.mask == 0 and level.find('twin') == nil, 'a refused table writes nothing')
           assert(hero:GetHealth() == 100 and not hero:HasItem(9) and bot:GetAttackPause() == pause, 'nor a method')
           assert(console.get('cl_fov') == '90' and console.get('mc_maxspeed') == speed and
                  console.get('bot2_debugbottype') == 'kept', 'a refused value leaves the variable as it was'))");
    Wait();
    smd::QJSmdAnimController* animation = Actor<mvx::Bot2>("bot").GetAnimatedMesh().GetAnim();
    ASSERT_NE(animation, nullptr);
    // Cut to 32 bits, 2^32 would become channel 0, and the animation would start on an ordinary
    // channel instead of being refused.
    EXPECT_FALSE(headless::AnimController::From(animation)->IsBusy()) << "a refused channel starts nothing";
    EXPECT_FALSE(animation->GetCurrentState().CheckModifier(smd::MODIFIER_HITLEGS)) << "nor forces a modifier";
}

TEST_F(Script, ACppExceptionBecomesAScriptError) {
    // The text of a std::exception becomes the message, after the place in the script and the name
    // of the method.
    Actor<Probe>("p").action = [] { throw std::runtime_error("out of fuel"); };
    EXPECT_EQ(ErrorOf("p:Act()"), "test:1: Act: out of fuel");
    // A thrown int carries no text, so a fixed message stands in for it.
    Actor<Probe>("p").action = [] { throw 5; };
    EXPECT_EQ(ErrorOf("p:Act()"), "test:1: Act: unknown C++ exception");
    // The level script must still be able to wait after two exceptions have crossed from C++ into
    // Lua.
    Run("level.wait(0)");
}

TEST_F(Script, AFailingHandlerIsLoggedWithNameAndLineAndTheGameGoesOn) {
    // Even values that carry no position get one in the log: error('bare', 0) leaves it out, and a
    // table has none. When __tostring itself fails there is no text to show, so only the name of
    // the handler is asked for.
    const std::pair<std::string, const char*> cases[] = {
        {"error('boom')", "test:2: boom"},
        {"error('bare', 0)", "test:2: bare"},
        {"error({})", "test:2: a table value"},
        {"error(setmetatable({}, {__tostring = function() return 'told' end}))", "test:2: told"},
        {"error(setmetatable({}, {__tostring = function(e) error(e) end}))", "OnTick"},
        {"level.wait(1)", "test:2: level.wait: only from the level script"},
        {"coroutine.wrap(level.wait)(1)", "only from the level script"},
        {"level.load(level.save())", "test:2: level.load: only from the level script"},
        {"coroutine.yield()", "test:2: attempt to yield"},
    };
    for (const auto& [body, message] : cases) {
        Run("function p:OnTick()\n" + body + "\nend; coroutine.wrap(level.wait)(0)");
        EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("OnTick"), HasSubstr("Probe::spy"), HasSubstr(message))) << body;
    }
    // One wait per case gives one tick per case, so neither a failing handler nor a wait refused
    // inside it costs or adds a frame.
    EXPECT_EQ(Actor<Probe>("p").ticks, std::size(cases));
}

TEST_F(Script, RunawayRecursionEndsAsOneError) {
    // The second form opens a new coroutine at each level, so no single Lua stack grows deep; the
    // limit has to count nested calls across coroutines.
    for (const std::string call : {"self:Fire('Echo')", "coroutine.wrap(self.Fire)(self, 'Echo')"}) {
        // Echo calls itself twice. If each level swallowed the error and went on to its second
        // call, the work would double with each level, so the error has to end the whole chain.
        Run("function p:Echo() " + call + "; " + call + " end; p:Fire('Echo')");
        const std::string errors = TakeErrors();
        EXPECT_THAT(errors, HasSubstr("runaway recursion"));
        // One line break means one logged error, not one for each level that was unwound.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    }
}

TEST_F(Script, HostileMetatablesAndFinalizersDoNoHarm) {
    // The Trap lookup deletes p while Fire is still searching for the handler, then raises. A
    // vector table whose metamethods raise is accepted, so its fields must be read raw.
    // collectgarbage runs the first finalizer on the spot, and deleting an actor there is refused.
    // lastWords stays reachable, so its finalizer waits until the state closes. With __index =
    // error on _G, an ordinary lookup of a missing global raises, which the engine's own lookups
    // must withstand.
    Run(R"(
        ActorClasses.Trap = setmetatable({}, {__index = function(_, key)
            if key == "Sprung" then level.delete(p); error("snap") end
        end})
        p.luaSubclassName = "Trap"
        assert(not pcall(setmetatable, p, {}) and type(getmetatable(p)) == "string")
        p.origin = setmetatable({}, {__index = error, __pairs = error})

        setmetatable({}, {__gc = function() refusal = select(2, pcall(level.delete, p)) end})
        collectgarbage()
        assert(refusal:find("not from a finalizer") and level.exists(p))
        lastWords = setmetatable({}, {__gc = function() level.spawn("probe") end})

        setmetatable(_G, {__index = error})
        p:Fire("Sprung")
        assert(not level.exists(p))
        level.wait(0)
    )");
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("Sprung"), HasSubstr("snap")));
}

TEST_F(Script, AVariableWhoseDefaultIsANumberTakesNumbersAndAnyOtherTakesAnyText) {
    // The value column is Lua source, so '7' in quotes would be a string while 7 and true are not.
    // The text is kept as written: -2.5e1 is not turned into -25, and true becomes "1". "inf" is
    // fine for a variable whose default is text, though mc_maxspeed refuses it.
    const struct {
        const char *name, *value, *text;
    } cases[] = {
        {"mc_maxspeed", "'-2.5e1'", "-2.5e1"},
        {"mc_maxspeed", "'0.3f'", "0.3f"},
        {"mc_maxspeed", "7", "7"},
        {"mc_maxspeed", "true", "1"},
        {"bot2_debugSetBehavior", "'inf'", "inf"},
        {"pl_CheckSpawnSphere", "'1 2 3'", "1 2 3"},
    };
    for (const auto& [name, value, text] : cases) {
        Run(com::va("console.set('%s', %s)", name, value));
        // console.get returns text even when a number or a boolean was set.
        EXPECT_EQ(Eval<std::string>(com::va("console.get('%s')", name)), text) << name << " " << value;
    }
}

TEST_F(Script, TheHudHandlerRunsOnceAFrameWhileItsVariableIsOn) {
    // A wait of 0.03 spans three frames here, so frames reaches 3; the second wait, with the
    // variable off, must add none. Setting false reads back as "0". The last handler fails, yet
    // the script runs to its end.
    Run(R"(
        local frames = 0
        function OnHudRendering() frames = frames + 1 end
        level.wait(0.03)
        console.set("eg_showHUD", false)
        level.wait(0.03)
        assert(frames == 3 and console.get("eg_showHUD") == "0")
        console.set("eg_showHUD", 1)
        function OnHudRendering() error("smudge") end
        level.wait(0)
    )");
    EXPECT_THAT(TakeErrors(), AllOf(HasSubstr("OnHudRendering"), HasSubstr("smudge")));
}

}  // namespace
