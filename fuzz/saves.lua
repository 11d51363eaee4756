-- Small scenes, each the hero and some company. Between them their saves reach every BinarySerialize.
local stage = require "stage"

local NEAR = {x = 1.5, z = 5}
local FILES = {head = "small", bat = "flyer", fireball = "flyer", flying_ass = "flyer"}
local PARAMETERS = {
  bone = {RagMode = 0.6},
  head = {HeadCrackerCeilingJumpDelay = 1},
  worm = {MaxWalkDistance = 0.5},
  reddevilshadow = {ToShadow = -0.3},
}

local function add_bot(type, file, origin)
  local bot = stage.bot(type, file, origin)
  level.set(bot, {uniqueName = "bot"})
  for name, value in pairs(PARAMETERS[type] or {}) do bot:SetBotParamF(name, value) end
  bot:PlayAnimation("down", 0)
  return bot
end

local scenes = {
  function(hero)
    hero.notes = {kills = 1, name = "x", friend = hero, [2.5] = true, deeper = {}}
    hero.origin = {x = -1.8}
    input.set{side = 1}
  end,
  function(hero)
    hero:EnterWater(stage.things(hero, add_bot("butcher", "statue", NEAR))[1])
  end,
  function() add_bot("spider", "climber", {x = -2}) end,
  function() add_bot("head", "small", {z = 1.5}) end,
  function(hero)
    hero.origin = {x = 12, z = 12}
    input.set{}
    add_bot("head", "small", {x = -12, z = 12})
    level.wait(1.2)
  end,
  function() add_bot("butcher", "fighter", NEAR):Retreat(5, true, true) end,
}
for _, type in ipairs(stage.bot_types) do
  table.insert(scenes, function() add_bot(type, FILES[type] or "fighter", NEAR) end)
end

-- Plays scene number `scene`, and tells whether there is one.
function Populate(scene)
  if not scenes[scene] then return false end
  scenes[scene](stage.hero())
  return true
end

local function set_all(bot, value)
  for _, name in ipairs{"RagMode", "ToShadow", "Strafe", "AttackMode", "ExtraLargeBox"} do
    bot:SetBotParamF(name, value)
  end
end

-- What a script might do next, and so put the loaded values to use.
local sequels = {
  function() end,
  function() input.set{forward = 1, buttons = input.JUMP | input.USE} end,
  function() input.set{side = 1, buttons = input.DUCK} end,
  function(hero, bot)
    level.damage(bot or hero, {amount = 1, hit_box = 0, issuer = hero})
    bot:SetHealth(0)
  end,
  function(hero, bot)  -- Into the teleporter, where there is one.
    hero.origin = {x = 2, z = -2}
    bot.origin = hero.origin
  end,
  function(_, bot) set_all(bot, 0.05) end,
  function(_, bot) set_all(bot, -0.05) end,
  function(hero, bot)
    local water = level.spawn("sensor", {origin = (bot or hero).origin, scale = {x = 20, y = 4, z = 20}})
    hero:EnterWater(water)
    bot:EnterWater(water)
  end,
  function(hero, bot)
    stage.weapon:GetFireDesc{}
    hero:SubscribeEntityVisible(bot, 0, 0)
    bot:GetEnemyData{}
    bot:IsIntersectPlayer()
    bot:GetBonePosition(0, {}, {})
    bot:GetBotScreenPos{}
    bot:GetSplitedPositions({}, {})
    bot:StartAnimationAimAtBone{Bot = hero, Bone = "hand", Animation = "down", AnimChannel = 0}
    bot:MoveRelativeEnemy(40, 3)
    bot:Strafe(2, true, true)
  end,
}

function PlayOn(choice)
  level.wait(0.1)
  pcall(sequels[choice % #sequels + 1], level.find("hero"), level.find("bot"))  -- Either may have been lost.
  level.wait(0.15)
end

input.set{forward = 1, buttons = input.FIRE}
