-- A sampling profiler over the interpreter's own. LuaManager:AttachProfiler() starts it; read `report()` before
-- LuaManager:DetachProfiler(), which also clears the samples.
local sampler = require "jit.profile"

local Profiler = {samples = {}, running = false}

function Profiler:start()
    self.running = true
    sampler.start("li1", function(thread, count)
        local place = sampler.dumpstack(thread, "pl", 1)
        self.samples[place] = (self.samples[place] or 0) + count
    end)
end

function Profiler:stop()
    self.running = false
    sampler.stop()
end

function Profiler:clear()
    self.samples = {}
end

-- The busiest lines first, one a line: the share of the samples, then file and line.
function Profiler:report(limit)
    local samples, places, total = {}, {}, 0
    for place, count in pairs(self.samples) do
        samples[place], places[#places + 1], total = count, place, total + count
    end
    table.sort(places, function(a, b) return samples[a] > samples[b] end)

    local lines = {}
    for i = 1, math.min(#places, limit or 20) do
        lines[i] = ("%5.1f%%  %s"):format(100 * samples[places[i]] / total, places[i])
    end
    return table.concat(lines, "\n")
end

Engine.Profiler = Profiler
return Profiler
