-- Its rockets home on the creature that the level keeps in the hero's `rocketTarget`; without one they fly straight.

local RocketLauncher = require("weapons.gun")("RocketLauncher", {
  model = "rocket_launcher",
  secondsPerShot = 1,
  recoil = {pitch = -2},
})

function RocketLauncher:Shoot()
  self:Launch("HomingBullet", {
    speed = 25, mass = 2, damage = 80, liveTime = 6, shellEffect = "rocket_trail",
    target = self:Owner().rocketTarget, torque = 6,
  })
end

return RocketLauncher
