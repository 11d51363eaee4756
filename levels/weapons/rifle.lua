-- An automatic rifle with sights on the second button.

local Rifle = require("weapons.gun")("Rifle", {
  model = "rifle",
  secondsPerShot = 0.12,
  recoil = {pitch = -0.3},
  zoom = 0.5,
})

function Rifle:Shoot()
  self:Launch("Bullet", {speed = 400, mass = 0.02, damage = 15, liveTime = 1})
end

return Rifle
