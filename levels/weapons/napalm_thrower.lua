-- Lobs blobs of napalm. A creature that one of them hits burns from then on.

local NapalmThrower = require("weapons.gun")("NapalmThrower", {
  model = "napalm_thrower",
  secondsPerShot = 0.25,
  recoil = {},
})

function NapalmThrower:Shoot()
  self:Launch("Bullet", {
    speed = 20, mass = 0.5, gravity = -10, damage = 2, liveTime = 2,
    shellEffect = "napalm_blob", luaSubclassName = "NapalmBlob",
  })
end

ActorClasses.NapalmBlob = {}

function ActorClasses.NapalmBlob:OnHit2(hit)
  local victim = hit.r_target
  local isCreature = victim.GetHealth ~= nil
  if isCreature and not victim.burning then
    victim.burning = true
    level.spawn("NapalmDrop", {damagePeriod = 0.5, damageAmount = 5, issuer = level.get(self, "issuer")}, victim)
  end
end

return NapalmThrower
