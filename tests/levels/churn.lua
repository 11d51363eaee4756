-- Spawns and deletes actors of every class without end.  arg: the seconds to go on for.
local types = {
  "butcher", "florius", "swampyman", "devil", "spider", "head", "nestling", "bone", "worm", "bomb", "hellsandman",
  "neoshark", "fireball", "bat", "flying_ass", "chancellor", "shadow", "reddevilshadow",
}
level.box{center = {y = -0.5}, size = {x = 60, y = 1, z = 60}}
level.bot_file("plain", {armed = true})
CreatureClasses.Churned = {OnApplyDamage = function(self) self.hurt = true end}
local hero = level.spawn("Player2", {botFilename = "plain"})

function churn(seconds)
  for round = 1, seconds * 5 do
    local origin = {x = math.random(-9, 9), y = 0.5, z = math.random(3, 9)}
    local bot = level.spawn("Bot2", {botType = types[round % #types + 1], botFilename = "plain", origin = origin,
                                     luaSubclassName = "Churned"})
    local things = {
      level.spawn("NapalmDrop", {damagePeriod = 0.05}, bot),
      level.spawn("sensor", {origin = origin}),
      level.spawn("teleporter", {origin = {y = 9}}),
      level.crate{center = {x = -12, y = 1}, size = {x = 1, y = 1, z = 1}},
      bot,
    }
    level.spawn("HomingBullet", {origin = {y = 1}, speed = 50, mass = 1, liveTime = 0.15, target = bot, issuer = hero,
                                 startTime = level.time() / 1000, shellEffect = "trail"})
    level.wait(0.2)
    for _, thing in ipairs(things) do level.delete(thing) end
  end
end

churn(tonumber(arg[1]))
