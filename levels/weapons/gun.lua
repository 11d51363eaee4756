-- What the guns here have in common: they are raised and lowered, and shoot for as long as the fire button is held.
--
-- A gun names its `model`, its `secondsPerShot` and its `recoil`, and has a function `Shoot`.
-- The guns belong to the actor whose uniqueName is "hero".

local FIRE_PRESSED, FIRE_RELEASED, ALT_FIRE_PRESSED, ALT_FIRE_RELEASED = 0, 1, 2, 3
local SHOT_SOUND = 1

local Gun = {}

function Gun:OnInitialize()
  self:InitializeWeapon{s_modelfpv = self.model, s_modeltpv = self.model,
                        s_creatureWeaponBone = "hand", s_firePivot = "muzzle"}
  self:PrepareSound(self.model .. "/shot", SHOT_SOUND, false, 2, 40)
end

function Gun:OnRaise()
  self:SetWeaponIsReadyToChange(false)
  self:GotoAnimState("raise", "OnReady")
end

function Gun:OnLower()
  self:Zoom(false)
  self:GotoAnimState("lower", "OnLowered")
end

function Gun:OnLowered()
  self:SetWeaponIsReadyToChange(true)
end

function Gun:OnWeaponKeyAction(action)
  if action == FIRE_PRESSED or action == FIRE_RELEASED then
    self.triggerHeld = action == FIRE_PRESSED
    if self:GetAnimState() == "idle" then self:OnReady() end
  elseif action == ALT_FIRE_PRESSED or action == ALT_FIRE_RELEASED then
    self:Zoom(action == ALT_FIRE_PRESSED)
  end
end

function Gun:OnReady()
  if not self.triggerHeld then return self:GotoAnimState("idle", "") end
  self:Shoot()
  self:PlaySound(SHOT_SOUND, 1)
  self:AddRecoil(self.recoil)
  self:GotoAnimState("fire", "OnReady")
end

-- Only a gun that names a `zoom`, from 0 to 1, has sights.
function Gun:Zoom(on)
  if not self.zoom then return end
  self:SetZoomed(on)
  self:SetZoomFactor(on and self.zoom or 0)
end

function Gun:Owner()
  return level.find("hero")
end

-- Spawns a projectile at the muzzle, aimed at the crosshair.
function Gun:Launch(class, properties)
  local shot = {}
  self:GetFireDesc(shot)
  properties.origin, properties.angles = shot.v_origin, shot.a_angles
  properties.startTime, properties.issuer = self:GetCurrentTime(), self:Owner()
  return level.spawn(class, properties)
end

-- Defines a weapon class and its model, and returns the class.
return function(name, class)
  level.model(class.model, {
    bones = {muzzle = {x = 0.2, y = -0.2, z = 0.6}},
    animations = {raise = 0.3, lower = 0.3, fire = class.secondsPerShot},
  })
  for key, method in pairs(Gun) do class[key] = method end
  WeaponClasses[name] = class
  return class
end
