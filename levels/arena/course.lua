-- The ground. Along the z axis lie stairs, a ladder, a pool, a gate and a teleport, which leads into a closed hall.

local report = require "arena.report"

local course = {landing_z = 7, tower_z = 11, hall = {x = 100, y = 0, z = 0}}

local STEPS, STEP_HEIGHT, STEP_DEPTH = 5, 0.25, 0.5
local HALL_WIDTH, HALL_HEIGHT = 36, 7

-- A piece of the course that stands on the floor.
local function block(from_z, to_z, height, material)
  level.box{center = {y = height / 2, z = (from_z + to_z) / 2}, size = {x = 6, y = height, z = to_z - from_z},
            material = material}
end

level.material("ladder", {climbable = true})
level.box{center = {x = 50, y = -0.5}, size = {x = 160, y = 1, z = 100}}
for step = 1, STEPS do block(3 + step * STEP_DEPTH, 10, step * STEP_HEIGHT) end
block(10, 10.1, 4, "ladder")
block(10.1, 13, 4)

local hall = course.hall
level.box{center = {x = hall.x, y = HALL_HEIGHT + 0.5}, size = {x = HALL_WIDTH, y = 1, z = HALL_WIDTH}}
for side = -0.5, 0.5 do
  local offset, y = side * HALL_WIDTH, HALL_HEIGHT / 2
  level.box{center = {x = hall.x + offset, y = y}, size = {x = 1, y = HALL_HEIGHT, z = HALL_WIDTH}}
  level.box{center = {x = hall.x, y = y, z = offset}, size = {x = HALL_WIDTH, y = HALL_HEIGHT, z = 1}}
end

function course.is_in_hall(position)
  return math.abs(position.x - hall.x) < HALL_WIDTH / 2
end

-- The `scale` of a sensor or a teleport is half its size.
local pool = level.spawn("sensor", {origin = {y = 0.6, z = 18}, scale = {x = 3, y = 0.6, z = 5}})
pool.isPool = true
local gate = level.spawn("sensor", {origin = {y = 1, z = 27}, scale = {x = 3, y = 1, z = 0.5}})
gate.teleport = level.spawn("teleporter", {origin = {y = 1, z = 32}, posTransPoint = {x = hall.x, y = 1}, isOn = false})

level.on("evt_entered", function(sensor, _, name)
  if sensor.isPool then
    level.find(name):EnterWater(sensor)
  elseif sensor.teleport then
    report.line("the %s passes the gate, which switches the teleport on", name)
    level.send(sensor.teleport, "cmd_turn_on")
  end
end)

level.on("evt_left", function(sensor)
  if sensor.isPool then level.find("hero"):LeaveWater(sensor) end
end)

level.on("evt_teleported", function()
  report.count("teleports")
  report.line("the teleport sends the hero into the hall")
end)

return course
