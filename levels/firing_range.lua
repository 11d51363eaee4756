-- The hero tries each gun on a dummy:  morvex2 levels/firing_range.lua

require "weapons.rifle"
require "weapons.rocket_launcher"
require "weapons.napalm_thrower"

local function report(...)
  print(string.format("%5.2f s ", level.time() / 1000) .. string.format(...))
end

level.box{center = {y = -0.5}, size = {x = 60, y = 1, z = 60}}
level.material("plank", {penetration_chance = 1, absorption = 0.5})
local plank = level.box{center = {y = 1.5, z = 7}, size = {x = 2, y = 3, z = 0.05}, material = "plank"}

level.bot_file("hero", {})
level.bot_file("dummy", {moves = false})

CreatureClasses.Hero = {}
function CreatureClasses.Hero:OnWeaponChanged(_, slot)
  report("the hero raises gun %d", slot)
end

CreatureClasses.Dummy = {}
function CreatureClasses.Dummy:OnApplyDamage(damage)
  report("%s takes %g (%s)", self.uniqueName, damage.f_amount, damage.s_bodyPart)
end

local function dummy(name, origin)
  return level.spawn("Bot2", {botFilename = "dummy", botType = "butcher", luaSubclassName = "Dummy",
                              uniqueName = name, origin = origin})
end

local hero = level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Hero", uniqueName = "hero"})
dummy("the dummy ahead", {z = 8})
hero.rocketTarget = dummy("the dummy aside", {x = 8, z = 20})

local function try(slot, gun)
  hero:GiveWeapon(slot, gun)
  hero:SelectWeapon(slot)
  level.wait(1)
  input.set{buttons = input.FIRE}
  level.wait(0.2)
  input.set{}
  level.wait(1.5)
end

try(1, "Rifle") -- through the plank
level.delete(plank)
try(2, "RocketLauncher")
try(3, "NapalmThrower")
