-- A crowd on a bumpy field.  arg: bots, bullets, fields to a side of the level, and optionally the only bot type.
local bots, bullets, fields = tonumber(arg[1]), tonumber(arg[2]), tonumber(arg[3])
local types = arg[4] and {arg[4]} or {
  "butcher", "florius", "swampyman", "devil", "spider", "head", "nestling", "bone", "worm", "bomb", "hellsandman",
  "neoshark", "fireball", "bat", "flying_ass", "chancellor", "shadow", "reddevilshadow",
}
local files = {spider = "climber", head = "small", neoshark = "flyer", fireball = "flyer", bat = "flyer",
               flying_ass = "flyer", chancellor = "flyer"}

-- A field has 10,000 triangles.
local COLUMNS, ROWS, WIDTH, SENSORS = 100, 50, 140, 20

local faces = {}
for row = 0, ROWS - 1 do
  for column = 1, COLUMNS do
    local near, far = row * (COLUMNS + 1) + column, (row + 1) * (COLUMNS + 1) + column
    faces[#faces + 1] = {near, far, near + 1}
    faces[#faces + 1] = {near + 1, far, far + 1}
  end
end

local function field(x, z)
  local vertices = {}
  for row = 0, ROWS do
    for column = 0, COLUMNS do
      vertices[#vertices + 1] = {x = x + (column / COLUMNS - 0.5) * WIDTH, z = z + (row / ROWS - 0.5) * WIDTH,
                                 y = -0.05 * ((row + column) % 2)}
    end
  end
  level.mesh{vertices = vertices, faces = faces}
end

for index = 0, fields * fields - 1 do
  field((index % fields - fields // 2) * WIDTH, (index // fields - fields // 2) * WIDTH)
end

local function around(radius, turn, height)
  return {x = radius * math.sin(2 * math.pi * turn), y = height, z = radius * math.cos(2 * math.pi * turn)}
end

level.bot_file("hero", {})
level.bot_file("walker", {armed = true})
level.bot_file("small", {radius = 0.2, height = 0.4})
level.bot_file("climber", {radius = 0.2, height = 0.3, climbs = true})
level.bot_file("flyer", {flies = true, armed = true})
for index, name in ipairs{"a", "b", "c"} do level.waypoint(name, around(30, index / 3, 6)) end

local events = 0
local function count() events = events + 1 end
CreatureClasses.Counted = {BotEvent = count, OnAttack = count, OnSpecial = count, OnApplyDamage = count}

local hero = level.spawn("Player2", {botFilename = "hero"})
for index = 1, bots do
  local type = types[(index - 1) % #types + 1]
  local bot = level.spawn("Bot2", {botType = type, botFilename = files[type] or "walker", luaSubclassName = "Counted",
                                   origin = around(25, index / bots, files[type] == "flyer" and 4 or 0)})
  bot:SetBotParamStr("CyclePath", "a b c")
  level.damage(bot, {amount = 1, issuer = hero})
end
for index = 1, bullets do
  level.spawn("Bullet", {origin = around(2, index / bullets, 2.5), angles = {yaw = 360 * index / bullets},
                         speed = 15, mass = 0.02, damage = 1, liveTime = 60, issuer = hero})
end
for index = 1, SENSORS do level.spawn("sensor", {origin = around(8, index / SENSORS, 1)}) end

level.wait(1)
