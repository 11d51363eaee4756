-- The timeline, and the counts for the summary.

local report = {}
local counts = {}

function report.line(...)
  print(string.format("%6.2f s  ", level.time() / 1000) .. string.format(...))
end

function report.count(what)
  counts[what] = (counts[what] or 0) + 1
end

function report.summary(subjects)
  print()
  for _, what in ipairs(subjects) do print(string.format("%-20s %d", what, counts[what] or 0)) end
end

return report
