-- An armed butcher sees the hero, runs up, stops, and attacks again and again at its pause.

level.box{center = {y = -0.5}, size = {x = 60, y = 1, z = 60}}
level.bot_file("hero", {})
level.bot_file("butcher", {armed = true})

local function report(what)
  print(string.format("%5d ms  %s", level.time(), what))
end

CreatureClasses.Butcher = {}

function CreatureClasses.Butcher:BotEvent(event)
  if event.b_EnemyVisiblyOn then report("the butcher sees the hero") end
end

function CreatureClasses.Butcher:OnAttack()
  local enemy = {}
  self:GetEnemyData(enemy)
  level.damage(enemy.r_enemy, {amount = 15, issuer = self})
  report(string.format("the butcher strikes from %.1f", enemy.f_range))
end

CreatureClasses.Hero = {}

function CreatureClasses.Hero:OnApplyDamage(damage)
  self:SetHealth(self:GetHealth() - damage.f_amount)
end

local hero = level.spawn("Player2", {botFilename = "hero", luaSubclassName = "Hero"})
local butcher = level.spawn("Bot2", {botFilename = "butcher", botType = "butcher",
                                     luaSubclassName = "Butcher", origin = {z = 20}})
butcher:SetBotParamF("maxAttackRange", 3)
butcher:SetAttackPause(1.5)

level.wait(10)
report(string.format("the hero is left with %.0f health", hero:GetHealth()))
