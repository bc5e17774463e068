-- The waiting primitives. They work in any coroutine; Engine.Routine.Start makes one and logs its errors.
-- `runner` is the component whose routines do the waiting, so all waits end with it.
local runner = ...
local Routine, Waits = Engine.Routine, BindingKit.Waits

-- The wait that each coroutine is in, or false for one that was stopped.
local waits = setmetatable({}, {__mode = "k"})

local function resume(thread, ...)
    local ok, failure = coroutine.resume(thread, ...)
    if ok then return end
    failure = tostring(failure)
    -- An error that has crossed the host already carries its traceback, which is the fuller one.
    if not failure:find("\nstack traceback:", 1, true) then failure = debug.traceback(thread, failure) end
    Engine.Debug.LogException(failure)
end

local function wait(begin, ...)
    local thread = coroutine.running()
    if not thread then error("only a coroutine can wait: start one with Engine.Routine.Start", 2) end
    if waits[thread] == false then return coroutine.yield() end

    local over, suspended = false, false
    local handle = begin(runner, function()
        over = true
        if suspended and coroutine.status(thread) == "suspended" then resume(thread) end
    end, ...)
    if over then return end
    suspended, waits[thread] = true, handle
    coroutine.yield()
    suspended = false
end

-- (func: function, ...: any) Runs the function in a coroutine of its own up to its first wait, and gives that
-- coroutine.
function Routine.Start(func, ...)
    local thread = coroutine.create(func)
    resume(thread, ...)
    return thread
end

local stopHostRoutine = Routine.Stop
-- (thread: thread|Engine.Routine) Stops a coroutine, or the handle of a host routine. A coroutine that is running
-- ends at its next wait.
function Routine.Stop(thread)
    if type(thread) ~= "thread" then return stopHostRoutine(thread) end
    if waits[thread] then stopHostRoutine(waits[thread]) end
    waits[thread] = false
end

-- Waits for the next frame.
function Routine.WaitFrame() return wait(Waits.Frame) end
-- (seconds: number) Waits for that much game time, which the time scale speeds up or slows down.
function Routine.WaitSeconds(seconds) return wait(Waits.Seconds, seconds) end
-- (seconds: number) Waits for that much time whatever the time scale.
function Routine.WaitUnscaledSeconds(seconds) return wait(Waits.UnscaledSeconds, seconds) end
-- Waits until the frame has been drawn.
function Routine.WaitEndOfFrame() return wait(Waits.EndOfFrame) end
-- Waits for the next physics step.
function Routine.WaitPhysicsStep() return wait(Waits.PhysicsStep) end

-- (condition: fun(): boolean) Waits, a frame at a time, until the function returns true.
function Routine.WaitUntil(condition)
    while not condition() do Routine.WaitFrame() end
end

-- (what: Engine.AsyncOperation|Engine.Routine|BindingKit.UnstartedRoutine|thread) Waits for an asynchronous
-- operation, a host routine (started or not) or another coroutine to end.
function Routine.Wait(what)
    if type(what) ~= "thread" then return wait(Waits.For, what) end
    Routine.WaitUntil(function() return waits[what] == false or coroutine.status(what) == "dead" end)
end
