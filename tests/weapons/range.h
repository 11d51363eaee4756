#pragma once

#include "binding/math.h"
#include "tests/support/game.h"

/// A floor with the hero on it, who looks along +Z, and a few helpers for scripts:
/// `note(...)` adds to what `TakeNotes` returns, and `dummy(origin)` spawns a bot that notes the damage it takes.
class Range : public Game {
public:
    void SetUp() override {
        Run(R"(
            notes = {}
            function note(...)
              local words = table.pack(...)
              for i = 1, words.n do
                words[i] = type(words[i]) == "number" and string.format("%g", words[i]) or tostring(words[i])
              end
              notes[#notes + 1] = table.concat(words, " ")
            end
            function now() return level.time() / 1000 end

            level.box{center = {y = -0.5}, size = {x = 400, y = 1, z = 400}}
            level.model("hero", {bones = {grip = {x = 0.3, y = 1, z = 0.5}}})
            level.bot_file("hero", {model = "hero"})
            level.bot_file("dummy", {moves = false})
            CreatureClasses.Hero, CreatureClasses.Dummy = {}, {}
            function CreatureClasses.Dummy:OnApplyDamage(damage)
              lastDamage = damage
              note("damage", damage.f_amount)
            end
            function dummy(origin, name)
              return level.spawn("Bot2", {botFilename = "dummy", botType = "butcher", luaSubclassName = "Dummy",
                                          origin = origin, uniqueName = name})
            end
            hero = level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Hero", uniqueName = "hero"})
            level.wait(1))");
    }

    /// The notes since the last call, joined by commas.
    std::string TakeNotes() {
        const auto notes = Eval<std::string>("table.concat(notes, ', ')");
        Run("notes = {}");
        return notes;
    }
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return mt::Distance(arg, point) <= tolerance;
}

inline auto IsAt(const mt::Vector3& point, float tolerance = 0.001f) { return IsNear(point, tolerance); }
