-- Every kind. The module moves them and says when they attack; what an attack or a hit does is said here.

local report = require "arena.report"

local RIFLE, ROCKETS, NAPALM = 1, 2, 3
local DISTANCE, BLOW, SECONDS_BETWEEN_ATTACKS = 9, 4, 1

local files = {
  brute = {armed = true, height = 1.8},
  leaper = {armed = true, height = 1.8, jumps = true, ranges = {3, 4, 10}},
  slider = {armed = true, height = 1.8, braking = 0},
  crawler = {armed = true, height = 0.5, radius = 0.3, model = "crawler"},
  climber = {height = 0.4, radius = 0.3, climbs = true},
  flyer = {armed = true, height = 0.6, flies = true},
}
level.model("crawler", {animations = {down = 0.5}})
for name, file in pairs(files) do level.bot_file(name, file) end

local monsters = {}

-- The hero holds his fire for the seconds of `grace`, so that the monster can show what it does.
monsters.kinds = {
  {type = "butcher", file = "brute", gun = RIFLE},
  {type = "florius", file = "brute", gun = NAPALM},
  {type = "swampyman", file = "brute", gun = ROCKETS},
  {type = "devil", file = "leaper", gun = RIFLE, parameters = {JumpOverPlayer = 3}},
  {type = "spider", file = "climber", gun = RIFLE},
  {type = "head", file = "crawler", gun = RIFLE}, -- once on the face, it is nearer than the muzzle
  {type = "nestling", file = "brute", gun = NAPALM},
  {type = "bone", file = "brute", gun = ROCKETS, parameters = {RagMode = 1}},
  {type = "worm", file = "crawler", gun = RIFLE, parameters = {MaxWalkDistance = 4}},
  {type = "bomb", file = "crawler", gun = RIFLE, bursts = true, grace = 5},
  {type = "hellsandman", file = "slider", gun = ROCKETS},
  {type = "neoshark", file = "flyer", gun = RIFLE, altitude = 1, swims = true},
  {type = "fireball", file = "flyer", gun = RIFLE, altitude = 2, bursts = true},
  {type = "bat", file = "flyer", gun = RIFLE, altitude = 3},
  {type = "flying_ass", file = "flyer", gun = ROCKETS, altitude = 3, parameters = {FlyRadius = 8}},
  {type = "chancellor", file = "brute", gun = ROCKETS, path = true},
  {type = "shadow", file = "brute", gun = RIFLE},
  {type = "reddevilshadow", file = "brute", gun = NAPALM, parameters = {ToShadow = -1}}, -- then out of reach
}

local Monster = {}
CreatureClasses.Monster = Monster

function Monster:OnApplyDamage(damage)
  if self:IsDead() then return end
  report.count("hits on monsters")
  self:SetHealth(self:GetHealth() - damage.f_amount)
  self.killed = self:IsDead()
  if self.killed then report.count("monsters killed") end
end

function Monster:OnAttack()
  if self:IsDead() then return end
  report.count("attacks by monsters")
  self.attacks = self.attacks + 1
  level.damage(level.find("hero"), {amount = BLOW, issuer = self})
  if self.bursts then self:SetHealth(0) end
end

function Monster:OnSpecial(move)
  report.count("special moves")
  self.lastMove = move
end

local function lay_path(monster, middle)
  local names = {"north", "east", "south", "west"}
  for index, name in ipairs(names) do
    local angle = (index - 1) * math.pi / 2
    level.waypoint(name, {x = middle.x + DISTANCE * math.sin(angle), z = middle.z + DISTANCE * math.cos(angle)})
  end
  monster:SetBotParamStr("CyclePath", table.concat(names, " "))
end

-- Lets a monster loose, at some distance from `middle` in a direction of chance, and facing it.
function monsters.release(kind, name, middle)
  local yaw = math.random(0, 359)
  local origin = {x = middle.x - DISTANCE * math.sin(math.rad(yaw)), y = kind.altitude,
                  z = middle.z - DISTANCE * math.cos(math.rad(yaw))}
  local monster = level.spawn("Bot2", {botType = kind.type, botFilename = kind.file, luaSubclassName = "Monster",
                                       uniqueName = name, origin = origin, angles = {yaw = yaw}})
  monster.middle, monster.bursts, monster.attacks = files[kind.file].height / 2, kind.bursts, 0
  monster:SetAttackPause(SECONDS_BETWEEN_ATTACKS)
  monster:SetBehaviorRestriction("Enemy", true)
  for parameter, value in pairs(kind.parameters or {}) do monster:SetBotParamF(parameter, value) end
  if kind.path then lay_path(monster, middle) end
  if kind.swims then
    monster.water = level.spawn("sensor", {origin = middle, scale = {x = 20, y = 3, z = 20}})
    monster:EnterWater(monster.water)
  end
  report.count("kinds met")
end

-- Takes the monster away, and tells how it fared.
function monsters.dismiss(name, gun)
  local monster = level.find(name)
  local fate = monster.killed and "falls to the " .. gun or monster:IsDead() and "bursts" or "outlasts the " .. gun
  local story = string.format("%-14s %s; attacks: %d", monster.botType, fate, monster.attacks)
  if monster.lastMove then story = story .. "; last move: " .. monster.lastMove end
  local water = monster.water
  level.delete(monster)
  if water then level.delete(water) end
  return story
end

return monsters
