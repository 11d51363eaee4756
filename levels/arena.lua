-- The hero runs a course, is teleported into a hall, and there fights one monster of each kind.
--
-- Loading a save replaces the actors. So these scripts keep none across a wait: they find them by name, and store what
-- they know about an actor in the actor.

local course = require "arena.course"
local hero = require "arena.hero"
local monsters = require "arena.monsters"
local report = require "arena.report"

local SECONDS_OF_GRACE, SECONDS_PER_FIGHT = 3, 10

hero.spawn()
hero.run_until(function(at) return at.z > course.landing_z end)
report.line("the hero is up the stairs, %.1f m high", hero.origin().y)
hero.run_until(function(at) return at.z > course.tower_z end)
report.line("the hero is up the ladder, %.1f m high", hero.origin().y)
hero.run_until(course.is_in_hall)

for number, kind in ipairs(monsters.kinds) do
  monsters.release(kind, "monster", course.hall)
  local gun = hero.raise(kind.gun)
  hero.face("monster", kind.grace or SECONDS_OF_GRACE)
  hero.fight("monster", SECONDS_PER_FIGHT)
  report.line("%2d. %s", number, monsters.dismiss("monster", gun))
end

report.summary{"kinds met", "monsters killed", "hits on monsters", "attacks by monsters", "special moves", "teleports"}
print(string.format("%-20s %d", "health left", math.floor(hero.health())))
