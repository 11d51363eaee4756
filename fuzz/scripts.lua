-- A hostile script, steered by the fuzzer's bytes. Whatever it can do, it also does from inside every handler.
local stage = require "stage"

local bytes, position = arg[1], 0
local function byte()
  position = position + 1
  return bytes:byte(position) or 0
end
local function pick(list) return list[byte() % #list + 1] end
local function words(text)
  local list = {}
  for word in text:gmatch("%S+") do list[#list + 1] = word end
  return list
end

local methods, properties, variables = words(arg[2]), words(arg[3]), words(arg[4])
local classes = words "Bot2 Player2 Weapon Bullet HomingBullet NapalmDrop sensor teleporter level"
local messages = words "cmd_turn_on cmd_turn_off cmd_banned_on cmd_banned_off cmd_dangerous_on cmd_dangerous_off"
local parameters = words [[
  maxAttackRange bestAttackRange sizeClass AlwaysRun Stay MaxFootStepRange MinFootStepRange CheckFriendlyFire TurnWGD
  TurnVisibility ExtraLargeBox ModelFog ShadowIntensity ShadowDirection Fade Disappear AttackMode PlayerCollision
  AvoidPlayerCollision JumpOverPlayer JumpUpSpeed JumpMinRange JumpMaxRange HeadCrackerCeilingHeight RagMode Strafe
  HeadCrackerCeilingJumpDelay HeadCrackerCameraDistance MaxWalkDistance FlyRadius FlyAltitudeBase FlyAltitudeRange
  ToShadow]]
local texts = words [[
  Extra hero fighter small statue gun beast hand muzzle eye down raise fire Raised Update Player Move Think Enemy Brave
  SeenByEnemy AimedByEnemy CyclePath WormBuryAnimation a,b,c easy creep face_creeper swim_body head bone worm banned
  static/x JUMP %s%n]]
texts[#texts + 1] = ""
local numbers = {1, 0, -1, 2, 0.5, -0.3, 3, 7, 90, 1000, 1e-30, 1e9, -1e9, 1e19, 3e38, -3e38, 2 ^ 31, 2 ^ 32, 1 / 0,
                 -1 / 0, 0 / 0}

local actors = {stage.hero()}
actors[2] = stage.weapon
for index = 1, 2 do
  actors[#actors + 1] = stage.bot(pick(stage.bot_types), pick(stage.bot_files), {x = index, z = byte() % 12})
end
for _, thing in ipairs(stage.things(actors[1], actors[3])) do actors[#actors + 1] = thing end

local function number() return pick(numbers) end
local function text() return pick(texts) end
local function actor() return pick(actors) end
local function vector() return {x = number(), y = number(), z = number()} end
local function angles() return {roll = number(), pitch = number(), yaw = number()} end
local function flag() return byte() % 2 == 0 end
local function record()
  return {Bot = actor(), Bone = text(), Animation = text(), Position = vector(), Range = number(), Width = number(),
          s_modelfpv = text(), s_modeltpv = text(), f_bobVelocity = number()}
end
local makers = {number, text, flag, actor, vector, angles, record, function() end}
local function value() return pick(makers)() end
local function remember(new) actors[#actors + 1] = new end

-- The first of the names, from a chosen one on, for which `test` holds.
local function first(names, test)
  local start = byte()
  for offset = 1, #names do
    local name = names[(start + offset) % #names + 1]
    if test(name) then return name end
  end
end

local function call_method()
  local self = actor()
  local name = first(methods, function(name) return self[name] and self[name] ~= Handler end)
  local result = self[name](byte() < 250 and self or actor(), value(), value(), value(), value())
  if type(result) == "userdata" then remember(result) end
end

local function write_property()
  local target = actor()
  local name = first(properties, function(name) return (pcall(level.get, target, name)) end)
  local old = level.get(target, name)
  local alike = type(old) == "table" and (old.x and vector or angles) or
                ({number = number, string = text, boolean = flag})[type(old)] or actor
  level.set(target, {[name] = byte() < 240 and alike() or value()})
end

local saved
local actions = {
  call_method, call_method, call_method, write_property, write_property,
  function() level.wait(byte() % 32 / 100) end,
  function() level.wait(0) end,
  function() actors[3 + byte() % 2]:SetBotParamF(pick(parameters), number()) end,
  function() console.set(pick(variables), number()) end,
  function() input.set{forward = number(), side = number(), up = number(), yaw = number(), buttons = byte() * 257} end,
  function() actor()[pick(properties)] = value() end,
  function() level.delete(actor()) end,
  function() level.damage(actor(), {amount = number(), hit_box = byte() % 8 - 1, issuer = actor()}) end,
  function() level.send(actor(), pick(messages)) end,
  function() remember(level.spawn(pick(classes), {luaSubclassName = "Extra"}, flag() and actor() or nil)) end,
  function() remember(stage.bot(pick(stage.bot_types), pick(stage.bot_files), vector())) end,
  function() remember(level.crate{center = vector(), size = vector(), mass = number(), usable = flag()}) end,
  function() level.box{center = vector(), size = vector(), angles = angles()} end,
  function() _G.actors.A_CheckSpawnSphere(vector(), number(), byte()) end,
  function() _G.actors.A_NavCheckPath(vector(), vector(), byte()) end,
  function() _G.actors.A_GetSummonPosition({}, record()) end,
  function() saved = level.save() end,
  function()
    if level.load(saved or level.save()) then actors[1], actors[2] = level.find("hero") or actors[1], stage.weapon end
  end,
}

local function act()
  if position < #bytes then pcall(pick(actions)) end
end

function Handler(self)
  if byte() >= 128 then
    actors[5] = self
    act()
  end
end

for _, class in ipairs{CreatureClasses.Extra, ActorClasses.Extra, WeaponClasses.Extra} do
  setmetatable(class, {__index = function() return Handler end})
end
for _, signal in ipairs(words "evt_entered evt_left evt_teleported evt_turn_on evt_turn_off") do
  level.on(signal, Handler)
end
OnHudRendering = function() Handler(actors[5]) end

while position < #bytes do act() end
level.wait(0.03)
