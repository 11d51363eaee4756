-- What both fuzzers play on: a little of every kind of ground, and a way to put every kind of actor on it.
local stage = {}

stage.bot_types = {
  "butcher", "florius", "swampyman", "devil", "spider", "head", "nestling", "bone", "worm", "bomb", "hellsandman",
  "neoshark", "fireball", "bat", "flying_ass", "chancellor", "shadow", "reddevilshadow",
}
stage.bot_files = {"fighter", "small", "climber", "statue", "flyer"}

level.material("ladder", {climbable = true})
level.material("plank", {penetration_chance = 1, absorption = 0.4})
level.material("weapon_steel", {})
level.box{center = {y = -0.5}, size = {x = 60, y = 1, z = 60}}
level.box{center = {y = 4.5, z = 8}, size = {x = 30, y = 1, z = 14}}
level.box{center = {x = -1, y = 2}, size = {x = 0.4, y = 4, z = 2}, material = "ladder"}
level.box{center = {y = 1, z = 3}, size = {x = 2, y = 2, z = 0.1}, material = "plank"}
level.box{center = {x = 4}, size = {x = 4, y = 1, z = 4}, angles = {roll = 20}}
for name, position in pairs{a = {x = 12}, b = {x = 16}, c = {x = 16, z = 4}} do level.waypoint(name, position) end

level.model("beast", {bones = {hand = {y = 1}}, animations = {down = 0.1}})
level.model("gun", {bones = {muzzle = {z = 0.5}}, animations = {raise = 0.05, fire = 0.05}, material = "weapon_steel"})
level.bot_file("hero", {model = "beast"})
level.bot_file("fighter", {armed = true, jumps = true, model = "beast"})
level.bot_file("small", {radius = 0.2, height = 0.4, armed = true, model = "beast"})
level.bot_file("climber", {radius = 0.2, height = 0.3, climbs = true})
level.bot_file("statue", {moves = false, armed = true})
level.bot_file("flyer", {flies = true})

CreatureClasses.Extra, ActorClasses.Extra, WeaponClasses.Extra = {}, {}, {}

function WeaponClasses.Extra:OnInitialize()
  self:InitializeWeapon{s_modelfpv = "gun", s_modeltpv = "gun", s_creatureWeaponBone = "hand", s_firePivot = "muzzle"}
  self:PrepareSound("shot", 1, true, 1, 10)
  self:PrepareEffect("flash", 1, "muzzle", true)
  self:SubscribeUpdater("Update")
  stage.weapon = self
end

function WeaponClasses.Extra:OnRaise()
  self:SetWeaponIsReadyToChange(false)
  self:GotoAnimState("raise", "Raised")
end

function WeaponClasses.Extra:Raised() end

function stage.hero()
  local hero = level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Extra", uniqueName = "hero"})
  hero:GiveWeapon(1, "Extra")
  hero:SelectWeapon(1)
  hero:GiveItem(3, 1)
  return hero
end

function stage.bot(type, file, origin)
  local bot = level.spawn("Bot2", {botType = type, botFilename = file, origin = origin, luaSubclassName = "Extra"})
  bot:SetBotParamStr("CyclePath", "a b c")
  bot:SetBehaviorRestriction("Enemy", true)
  bot:SetAttackPause(0)
  return bot
end

-- One of each class that is no creature. The first is water.
function stage.things(hero, victim)
  local function shot(class, speed)
    return level.spawn(class, {origin = {y = 1}, speed = speed, mass = 1, damage = 1, liveTime = 9, issuer = hero,
                               startTime = level.time() / 1000, shellEffect = "trail", luaSubclassName = "Extra"})
  end
  local rocket = shot("HomingBullet", 2)
  rocket.target = victim
  return {
    level.spawn("sensor", {scale = {x = 3, y = 1, z = 3}, isUBoxEnter = true}),
    level.spawn("teleporter", {origin = {x = 2, z = -2}, posTransPoint = {x = 9, y = 1}}),
    level.spawn("level", {}),
    level.spawn("NapalmDrop", {damagePeriod = 0.1, damageAmount = 1, issuer = hero}, victim),
    level.crate{center = {x = 1, y = 2, z = 1}, size = {x = 0.5, y = 0.5, z = 0.5}},
    shot("Bullet", 5),
    rocket,
  }
end

return stage
