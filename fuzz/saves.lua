-- Fills the stage with every class, kind and body, so that a save of it reaches every BinarySerialize.
local stage = require "stage"

function Populate()
  local hero = stage.hero()
  local bots = {}
  for index, type in ipairs(stage.bot_types) do
    bots[type] = stage.bot(type, type == "head" and "small" or "fighter", {x = index * 1.5 - 14, z = 7})
  end
  stage.bot("spider", "climber", {x = -4, z = -4})
  stage.bot("head", "small", {x = -20, z = 12})
  stage.bot("butcher", "statue", {x = -6, z = -4})
  bots.bone:SetBotParamF("RagMode", 0.5)
  bots.worm:SetBotParamF("MaxWalkDistance", 0.5)
  bots.reddevilshadow:SetBotParamF("ToShadow", -0.3)
  hero:EnterWater(stage.things(hero, bots.butcher)[1])
  hero.notes = {kills = 1, name = "x", friend = bots.bat, [2.5] = true}
end

input.set{forward = 1, buttons = input.FIRE}
