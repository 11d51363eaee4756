/*
 * Stages a hero on a floor and defines Lua helpers that the tests' own scripts build on. A test
 * sets a command with `play` or `input.set`, which stays in force through later waits, then lets
 * frames pass and checks the outcome with `near` or `same`. Handlers write to one hidden list of
 * notes; `heard` empties it, so each call returns only what came since the last.
 */
#pragma once

#include "player/player2.h"
#include "tests/support/game.h"

/// A hero that stands at the origin of a stone floor and looks along +Z. Its script class is `Hero`.
///
/// `listen(handler)` notes each call as a text of its arguments, and `heard()` hands the notes over.
class HeroGame : public Game {
protected:
    // The helpers are globals because the tests call them from later scripts. `near` negates `<=`
    // so that NaN fails too, and error level 2 blames the calling line. `table.pack` keeps nil
    // arguments, which are noted as "nil". In `flood`, `scale` holds half sizes: depth 3 gives a
    // centre and a half height of 1.5, hence water from 0 to 3. The last wait lets the hero settle
    // before a test starts.
    void SetUp() override {
        Run(R"(
            function near(actual, expected, tolerance)
                if not (math.abs(actual - expected) <= (tolerance or 0.001)) then
                    error(actual .. " is not near " .. expected, 2)
                end
            end
            function same(actual, expected)
                if actual ~= expected then error(tostring(actual) .. " is not " .. tostring(expected), 2) end
            end
            function play(command, seconds) input.set(command) level.wait(seconds or 0) end
            function place(origin, angles) level.set(hero, {origin = origin, angles = angles or {}}) end
            function await(condition)
                for _ = 1, 1000 do
                    if condition() then return end
                    level.wait(0)
                end
                error("it never happened", 2)
            end

            local notes = {}
            function note(...)
                local words = table.pack(...)
                for i = 1, words.n do
                    local isActor = type(words[i]) == "table" or type(words[i]) == "userdata"
                    words[i] = isActor and (words[i].label or "?") or tostring(words[i])
                end
                notes[#notes + 1] = table.concat(words, " ")
            end
            function heard()
                local text = table.concat(notes, ", ")
                notes = {}
                return text
            end
            function listen(handler) Hero[handler] = function(_, ...) note(...) end end
            -- For 200 frames the hero keeps within a millimetre above the floor, and hears nothing.
            function rest_on_the_floor()
                heard()
                for _ = 1, 200 do
                    level.wait(0)
                    assert(hero.origin.y >= 0 and hero.origin.y < 0.001, hero.origin.y)
                end
                same(heard(), "")
            end
            function listenToSounds() function Hero:OnSoundEvent(code) note(code) end end
            -- Water from the floor up to that height.
            function flood(depth)
                local half = depth / 2
                water = level.spawn("sensor", {origin = {y = half}, scale = {x = 20, y = half, z = 20}})
                hero:EnterWater(water)
            end

            Hero = {}
            CreatureClasses.Hero = Hero
            level.material("stone", {})
            level.box{center = {y = -0.5}, size = {x = 400, y = 1, z = 400}, material = "stone"}
            level.bot_file("hero", {})
            hero = level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Hero", uniqueName = "hero"})
            level.wait(1)
        )");
    }

    mvx::Player2& GetHero() { return Actor<mvx::Player2>("hero"); }
};
