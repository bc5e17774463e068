-- What the scenarios of the update primitives share.
local test = require "Scenario"
local helpers = {server = os.getenv("SERVER"), data = Engine.Application.PersistentDataPath}

-- Stands for the callback that gets the result.
helpers.DONE = {}

-- Starts a primitive, and gives a function that waits for its result.
function helpers.begin(name, ...)
    local arguments, count, result = {...}, select("#", ...), nil
    for i = 1, count do
        if arguments[i] == helpers.DONE then
            arguments[i] = function(...)
                assert(not result, name .. " called back twice")
                result = {...}
            end
        end
    end
    UpdateManager.Instance[name](UpdateManager.Instance, unpack(arguments, 1, count))
    return function()
        test.WaitUntil(function() return result end, name)
        return result
    end
end

function helpers.run(name, ...) return helpers.begin(name, ...)() end

-- Of a file in the persistent folder; nil when there is none.
function helpers.read(name)
    local file = io.open(helpers.data .. "/" .. name, "rb")
    if not file then return nil end
    local content = file:read("*a")
    file:close()
    return content
end

function helpers.write(name, content)
    PathUtil.AssureFileDirectory(helpers.data .. "/" .. name)
    local file = assert(io.open(helpers.data .. "/" .. name, "wb"))
    file:write(content)
    file:close()
end

return helpers
