#pragma once

#include "tests/support/game.h"

/// A wide floor, and Lua to people it:
/// - `add_hero()` sets `hero`, at the origin and looking along +Z;
/// - `add_bot(z, properties)` sets and returns `bot`, an armed butcher of the script class `Bot`;
/// - `record(handler)` has the bots note their calls of it in `calls[handler]`: the arguments, and `time`;
/// - `events()` takes the flags that "BotEvent" has brought, as sorted words;
/// - `near(value, expected, tolerance)` asserts.
class BotYard : public Game {
public:
    BotYard() {
        Run(R"lua(
            level.box{center = {y = -0.5}, size = {x = 400, y = 1, z = 400}}
            level.model("troll", {bones = {horn = {y = 2, z = 0.5}}, animations = {roar = 0.5}})
            level.bot_file("hero", {})
            level.bot_file("brute", {armed = true, model = "troll"})

            Bot, calls = {}, {}
            CreatureClasses.Bot = Bot
            function add_hero() hero = level.spawn("Player2", {botFilename = "hero", uniqueName = "hero"}) end
            function add_bot(z, properties)
              local all = {botFilename = "brute", botType = "butcher", luaSubclassName = "Bot", uniqueName = "bot",
                           nickName = "Bob", origin = {z = z}}
              for key, value in pairs(properties or {}) do all[key] = value end
              bot = level.spawn("Bot2", all)
              return bot
            end
            function record(handler)
              calls[handler] = {}
              Bot[handler] = function(_, ...) table.insert(calls[handler], {time = level.time(), ...}) end
            end
            function events()
              local set, words = {}, {}
              for _, call in ipairs(calls.BotEvent) do
                for key, value in pairs(call[1]) do
                  if value == true then set[key:sub(3)] = true end
                end
              end
              for word in pairs(set) do table.insert(words, word) end
              table.sort(words)
              calls.BotEvent = {}
              return table.concat(words, " ")
            end
            function near(value, expected, tolerance)
              if not (math.abs(value - expected) <= (tolerance or 0.001)) then
                error(value .. " is not near " .. expected, 2)
              end
            end
            record("BotEvent")
        )lua");
    }

    std::string TakeEvents() { return Eval<std::string>("events()"); }
};
