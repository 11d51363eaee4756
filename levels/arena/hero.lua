-- The hero, and what a player would do at the controls.

local report = require "arena.report"
require "weapons.rifle"
require "weapons.rocket_launcher"
require "weapons.napalm_thrower"

local hero = {}

local function actor() return level.find("hero") end

-- By slot. What a gun lobs falls so many metres times the square of the distance.
local guns = {
  {class = "Rifle", name = "rifle", drop = 0},
  {class = "RocketLauncher", name = "rocket launcher", drop = 0},
  {class = "NapalmThrower", name = "napalm thrower", drop = 0.00625},
}
local HEALTH, SECONDS_PER_OBSTACLE = 500, 30

level.bot_file("hero", {})

CreatureClasses.Hero = {}

function CreatureClasses.Hero:OnApplyDamage(damage)
  self:SetHealth(self:GetHealth() - damage.f_amount)
end

function CreatureClasses.Hero:OnChangeWaterLevel(from, to)
  if from == 0 then report.line("the hero drops into the pool") end
  if to == 0 then report.line("the hero is out of the water") end
end

function hero.spawn()
  level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Hero", uniqueName = "hero",
                          health = HEALTH, maxHealth = HEALTH})
  for slot, gun in ipairs(guns) do actor():GiveWeapon(slot, gun.class) end
end

function hero.origin() return actor().origin end
function hero.health() return actor():GetHealth() end

-- Calls `play` before each frame until it answers true or the time is up. Answers whether it was in time.
local function play_for(seconds, play)
  local deadline = level.time() + seconds * 1000
  local done = play()
  while not done and deadline - level.time() > 0 do
    level.wait(0)
    done = play()
  end
  input.set{}
  return done
end

function hero.run_until(arrived)
  assert(play_for(SECONDS_PER_OBSTACLE, function()
    input.set{forward = 1, buttons = input.RUN}
    return arrived(actor().origin)
  end), "the hero is stuck")
end

-- Answers the gun's name.
function hero.raise(slot)
  actor():SelectWeapon(slot)
  actor().gunDrop = guns[slot].drop
  return guns[slot].name
end

local function turn(from, to) return (to - from + 180) % 360 - 180 end

local function aim_at(monster, buttons)
  local camera, target = level.camera(), monster.origin
  local x, z = target.x - camera.position.x, target.z - camera.position.z
  local distance = math.sqrt(x * x + z * z)
  local y = target.y + monster.middle + actor().gunDrop * distance * distance - camera.position.y
  input.set{yaw = turn(camera.angles.yaw, math.deg(math.atan(x, z))),
            pitch = -turn(camera.angles.pitch, -math.deg(math.atan(y, distance))), buttons = buttons}
end

function hero.face(name, seconds)
  play_for(seconds, function() aim_at(level.find(name), 0) end)
end

function hero.fight(name, seconds)
  actor().rocketTarget = level.find(name)
  play_for(seconds, function()
    local monster = level.find(name)
    aim_at(monster, input.FIRE)
    return monster:IsDead()
  end)
  actor().rocketTarget = nil
end

return hero
