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

local variables, methods, properties = words(arg[2]), {}, {}
for index = 3, #arg, 3 do
  methods[arg[index]], properties[arg[index]] = words(arg[index + 1]), words(arg[index + 2])
end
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
  Encirclement FreezeByRedZone SeenByEnemy AimedByEnemy CyclePath WormBuryAnimation a,b,c easy creep face_creeper
  swim_body head bone worm banned static/x JUMP PH_HEAD %s%n]]
texts[#texts + 1] = ""
local tame = {1, 0, -1, 2, 0.5, -0.3, 3, 7, 0.01, 90}
local finite = {1000, 1e-30, 1e-44, 1e6, 1e9, -1e9, 1e19, -1e19, 3e38, -3e38, 2 ^ 31, 2 ^ 32}
local not_finite = {1 / 0, -1 / 0, 0 / 0}

local actors = {stage.hero()}
actors[2] = stage.weapon
for index = 1, 2 do
  actors[#actors + 1] = stage.bot(pick(stage.bot_types), pick(stage.bot_files), {x = index, z = byte() % 12})
end
for _, thing in ipairs(stage.things(actors[1], actors[3])) do actors[#actors + 1] = thing end
local water = actors[5]
local subject = actors[1] -- The last to be made, or to hear an event.

local function choice(...)
  local lists = {...}
  return function() return pick(pick(lists)) end
end
local number, text = choice(tame, tame, finite, not_finite), choice(texts)
-- For vectors and properties, which are refused unless they are finite.
local function amount() return byte() == 254 and pick(not_finite) or pick(byte() % 3 == 2 and finite or tame) end
local function vector() return {x = amount(), y = amount(), z = amount()} end
local function size() return {x = math.abs(amount()), y = math.abs(amount()), z = math.abs(amount())} end
local function angles() return {roll = amount(), pitch = amount(), yaw = amount()} end
local function flag() return byte() % 2 == 0 end
local function bot() return actors[3 + byte() % 2] end
local function actor()
  local chosen = pick{actors[1], stage.weapon, bot(), subject, pick(actors)}
  return (level.exists(chosen) or byte() % 4 == 3) and chosen or pick(actors)
end
local function record()
  return {Bot = actor(), Bone = text(), Animation = text(), AnimChannel = number(), Position = vector(),
          Range = number(), Width = number(), Height = number(), SizeClass = number()}
end
local makers = {number = number, string = text, boolean = flag, vector = vector, angles = angles,
                tame = function() return pick(tame) end}
local function value() return pick{number, number, text, flag, actor, vector, angles, record, function() end}() end

local function remember(new) actors[#actors + 1], subject = new, new end
local function class_of(target) return tostring(target):match("^'(%w+)") or "Bot2" end

-- An argument that is refused for its type is replaced by one of the type that the error asks for, and a number
-- that is refused for its value (not whole, not finite, out of range) by a tame one.
local function call_method()
  local self = actor()
  if #methods[class_of(self)] == 0 then self = bot() end
  local method = self[pick(methods[class_of(self)])]
  local arguments = {value(), value(), number(), number(), number()}
  if byte() == 254 then self = actor() end
  for _ = 1, 8 do
    local done, result = pcall(method, self, table.unpack(arguments, 1, 5))
    if done then return type(result) == "userdata" and remember(result) end
    local index, wanted = result:match("#(%d) %((%a+) expected")
    if not index then index, wanted = result:match("#(%d) %("), "tame" end
    arguments[tonumber(index)] = makers[wanted]()
  end
end

local function value_like(old)
  if byte() == 254 then return value() end
  if type(old) == "number" then return amount() end
  if type(old) == "table" then return old.x and vector() or angles() end
  return (makers[type(old)] or actor)()
end

local function write_property()
  local target = actor()
  local name = pick(properties[class_of(target)])
  level.set(target, {[name] = value_like(level.get(target, name))})
end

local function write_field()
  local target = actor()
  local name = pick(properties[class_of(target)])
  target[name] = type(target[name]) == "number" and number() or value_like(target[name])
end

local function spawn()
  local class = pick(classes)
  local settings = {luaSubclassName = "Extra"}
  if class == "Player2" or class == "Bot2" then settings.botFilename = pick(stage.bot_files) end
  remember(level.spawn(class, settings, flag() and actor() or nil))
end

local function shoot()
  remember(level.spawn(pick{"Bullet", "HomingBullet"}, {
    origin = vector(), angles = angles(), speed = amount(), mass = amount(), damage = amount(), liveTime = amount(),
    startTime = flag() and level.time() / 1000 or amount(), issuer = actor(), luaSubclassName = "Extra",
  }))
end

local function shoot_at()
  local target = actor().origin
  remember(level.spawn(pick{"Bullet", "HomingBullet"}, {
    origin = {x = target.x, y = target.y + pick{0, 0.2, 1}, z = target.z - 1}, speed = pick{60, amount()},
    mass = amount(), damage = amount(), liveTime = 9, startTime = level.time() / 1000, luaSubclassName = "Extra",
  }))
end

local function tune_bot()
  local target = bot()
  for _ = 0, byte() % 8 do target:SetBotParamF(pick(parameters), number()) end
end

local function set_variables()
  local start, setting = byte(), pick{number, number, number, text, function() return "+" end}()
  for index = start, start + byte() % 8 do console.set(variables[index % #variables + 1], setting) end
end

local function length() return math.min(math.abs(amount()), 1000) end
local definitions = {
  function() level.waypoint(pick{"a", "b", "c"}, vector()) end,
  function() remember(level.mesh{vertices = {vector(), vector(), vector()}, faces = {{1, 2, 3}, {3, 2, 2}}}) end,
  function()
    level.material(pick{"default", "plank"},
                   {hit_chance = amount(), penetration_chance = amount(), absorption = amount(), climbable = flag()})
  end,
  function()
    level.model(pick{"beast", "gun"}, {
      bones = {[text()] = vector()}, animations = {[text()] = math.abs(amount())}, revision = byte(),
      hit_boxes = flag() and {{center = vector(), size = size(), bone = text(), factor = amount()}} or nil,
    })
  end,
  function()
    level.bot_file(flag() and "hero" or pick(stage.bot_files), {
      radius = length(), height = length(), walk_speed = length(), run_speed = length(), braking = length(),
      armed = flag(), flies = flag(), jumps = flag(), climbs = flag(), bot_item = byte() < 224,
      model = pick{"beast", "gun", text()},
    })
  end,
}

local function tune_weapon()
  stage.weapon:InitializeWeapon{
    s_modelfpv = pick{"gun", text()}, s_modeltpv = pick{"gun", text()}, s_creatureWeaponBone = text(),
    b_NeedRetraction = flag(), [pick(words "f_bobUp f_bobPitch f_bobYaw f_bobVelocity f_vOffset")] = number(),
  }
end

local function steer()
  input.set{forward = amount(), side = amount(), up = amount(), yaw = amount(), pitch = amount(),
            buttons = byte() * 256 + byte()}
end

local function damage()
  level.damage(actor(), {amount = amount(), type = byte() % 8, hit_box = byte() % 8 - 1, issuer = actor()})
end

-- The game must take back its own saves, for as long as the definitions stay the same.
local saved, redefined, refusal
local function load()
  local loaded, message = level.load(saved or level.save())
  if not (loaded or redefined) then refusal = message end
  actors[1] = level.find("hero") or actors[1]
end

local function define()
  redefined = true
  pick(definitions)()
end

local actions = {
  call_method, call_method, call_method, call_method, call_method, write_property, write_property, write_property,
  write_field, spawn, shoot, shoot_at, tune_bot, tune_bot, tune_weapon, set_variables, steer, steer, damage, load,
  define,
  function() saved = level.save() end,
  function() for _ = 0, byte() % 32 do level.wait(0) end end,
  function() level.wait(0) end,
  function() level.wait(0.02) end,
  function() level.set(bot(), {botType = pick(stage.bot_types)}) end,
  function() console.set(pick(variables), number()) end,
  function() (flag() and actors[1] or bot()):EnterWater(flag() and water or actor()) end,
  function() actor().origin = vector() end,
  function() level.delete(actor()) end,
  function() level.send(pick{water, actors[6], actor()}, pick(messages)) end,
  function() remember(stage.bot(pick(stage.bot_types), pick(stage.bot_files), vector())) end,
  function() remember(level.crate{center = vector(), size = size(), mass = amount(), usable = flag()}) end,
  function() remember(level.box{center = vector(), size = size(), angles = angles()}) end,
  function() _G.actors.A_CheckSpawnSphere(vector(), number(), byte()) end,
  function() _G.actors.A_NavCheckPath(vector(), vector(), byte()) end,
  function() _G.actors.A_GetSummonPosition({}, record()) end,
}

local function act()
  if position < #bytes then pcall(pick(actions)) end
end

-- A habit is an action that every handler repeats, also those that it sets off itself, until it wears off.
local habit, repeats_left = nil, 0
actions[#actions + 1] = function()
  if habit then return end
  habit = position
  repeats_left = byte() % 64
end

local function repeat_habit()
  local resume = position
  position, repeats_left = habit + 1, repeats_left - 1
  act()
  position = resume
end

local function handler(self)
  if repeats_left > 0 then
    subject = self or subject
    return repeat_habit()
  end
  local mood = byte()
  if mood >= 128 then
    subject = self or subject
    act()
  end
  if mood % 4 == 3 then return flag() end
end

for _, class in ipairs{CreatureClasses.Extra, ActorClasses.Extra, WeaponClasses.Extra} do
  -- Handlers have capital initials.
  setmetatable(class, {__index = function(_, name) return name:find("^%u") and handler or nil end})
end
for _, name in ipairs{"OnInitialize", "OnRaise", "Raised"} do
  local staged = WeaponClasses.Extra[name]
  WeaponClasses.Extra[name] = function(self)
    staged(self)
    handler(self)
  end
end
for _, signal in ipairs(words [[
  evt_entered evt_left evt_teleported evt_turn_on evt_turn_off evt_banned_on evt_banned_off evt_dangerous_on
  evt_dangerous_off]]) do
  level.on(signal, handler)
end
function OnHudRendering() handler() end

while position < #bytes do act() end
for _ = 1, 10 do level.wait(0) end
assert(not refusal, refusal)
