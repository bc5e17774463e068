-- The start-up script, run before the boot file. It makes the three beats:
--
--     UpdateBeat:Add(function(deltaTime, unscaledDeltaTime) ... end)
--     UpdateBeat:Add(Player.Update, player)       -- called as Player.Update(player, deltaTime, ...)
--     UpdateBeat:Remove(Player.Update, player)
--
-- Listeners run in the order of addition. One that is added during a beat waits for the next; one that is removed
-- is not called again. An error is logged, and the other listeners still run.

local xpcall, traceback, logException = xpcall, debug.traceback, Engine.Debug.LogException

-- An error that has crossed the host already carries its traceback, which is the fuller one.
local function withTraceback(message)
    message = tostring(message)
    return message:find("\nstack traceback:", 1, true) and message or traceback(message, 3)
end

local function newBeat(name)
    local beat, listeners, hasRemoved = {}, {}, false
    local function report(message)
        logException("in a listener of " .. name .. ": " .. withTraceback(message))
    end

    function beat:Add(func, target)
        if type(func) ~= "function" then error("function expected, got " .. type(func), 2) end
        listeners[#listeners + 1] = {func = func, target = target}
    end

    function beat:Remove(func, target)
        for _, listener in ipairs(listeners) do
            if listener.func == func and rawequal(listener.target, target) then
                listener.func, hasRemoved = nil, true
                return true
            end
        end
        return false
    end

    function beat.Raise(...)
        if hasRemoved then
            local kept = {}
            for _, listener in ipairs(listeners) do kept[#kept + 1] = listener.func and listener end
            listeners, hasRemoved = kept, false
        end
        for i = 1, #listeners do
            local func, target = listeners[i].func, listeners[i].target
            if func and target ~= nil then
                xpcall(func, report, target, ...)
            elseif func then
                xpcall(func, report, ...)
            end
        end
    end

    return beat
end

UpdateBeat = UpdateBeat or newBeat("UpdateBeat")
LateUpdateBeat = LateUpdateBeat or newBeat("LateUpdateBeat")
FixedUpdateBeat = FixedUpdateBeat or newBeat("FixedUpdateBeat")
