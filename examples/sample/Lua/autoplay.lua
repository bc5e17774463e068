-- Without a display nobody can play, so the game plays itself: it taps as a player would, prints what it sees and
-- hears, and quits. Your game can be tested in the same way.
local bag = require "bag"
local lake = require "lake"
local window = require "window"
local Routine, find = Engine.Routine, Engine.SceneObject.Find

local function tap(point)
    Engine.Input.InjectTap(Engine.Vector2.New(point.x, point.y))
    Routine.WaitSeconds(0.3)
end

local function centre(name)
    local corners = find(name).Transform:GetWorldCorners()
    return (corners[0] + corners[2]) / 2
end

local function press(name)
    tap(centre(name))
end

local function read(name)
    return find(name):GetComponent(Engine.UI.Text).Text
end

-- Holds the stick pushed that far for a while. Screen pixels count from the bottom left.
local function push(name, dx, dy, seconds)
    local from = centre(name)
    local to = Engine.Vector2.New(from.x + dx, from.y + dy)
    Engine.Input.InjectPress(Engine.Vector2.New(from.x, from.y))
    Routine.WaitSeconds(0.1)
    Engine.Input.InjectMove(to)
    Routine.WaitSeconds(seconds)
    Engine.Input.InjectRelease(to)
    Routine.WaitSeconds(0.3)
    print(("The stick rowed the boat to %.1f, %.1f"):format(lake.boat.Position.x, lake.boat.Position.y))
end

local function lookInTheBag()
    press("BagButton")
    Routine.WaitSeconds(0.5)
    bag.list:RefillCellsFromEnd()
    Routine.WaitFrame()
    Routine.WaitFrame()
    local last = 0
    for _, number in ipairs(bag.list.content:GetComponentsInChildren(Engine.UI.Text):ToTable()) do
        last = math.max(last, tonumber(number.Text))
    end
    print(("%s, down to number %d"):format(read("Count"), last))
    print("The code reads " .. tostring(bag.ReadCode()))
    press("Close")
end

-- Opens the developers' console with back-quote, has it print a line of Lua, and closes it.
local function useTheConsole()
    local function stroke(key)
        Engine.Input.InjectKeyStroke(key)
        Routine.WaitSeconds(0.1)
    end
    stroke "backquote"
    Engine.Input.InjectText 'print("The console counts " .. 6 * 7 .. " lanterns")'
    Routine.WaitSeconds(0.1)
    stroke "Return"
    stroke "Escape"
end

local function row(x, y)
    tap(Engine.Camera.Main:WorldToScreenPoint(Engine.Vector3.New(x, y, 0)))
    Routine.WaitSeconds(1.3)
    print(("The boat is at %.1f, %.1f"):format(lake.boat.Position.x, lake.boat.Position.y))
end

local function lightLantern()
    press("Light")
    print(AudioKit.Mixer.Peak > 0.01 and "A chime rings" or "Nothing is heard")
end

-- The lanterns' particles show a picture of the boat's sheet right after the hull, so they join its draw call.
local function countDrawCalls()
    local function drawCalls()
        Engine.Object.Destroy(Engine.Screen.Capture())
        return Engine.Rendering.DrawCallCount
    end
    local renderer = lake.lanterns:GetComponent(Engine.ParticleSystemRenderer)
    local with = drawCalls()
    renderer.Enabled = false
    local without = drawCalls()
    renderer.Enabled = true
    print(("%d lanterns add %d draw calls to the boat's"):format(lake.lanterns.ParticleCount, with - without))
end

local function chooseLanguage(index)
    press("Language")
    press("Item " .. index)
    print(read("Title") .. ": " .. read("Message"))
end

local function play()
    Routine.WaitSeconds(0.3)
    print(read("Title") .. " " .. read("Version"))

    if Engine.Application.Arguments.Length > 0 then
        -- In real time, since --step makes the game's own clock run as fast as it can.
        local deadline = Engine.Time.RealNow + 20
        Routine.WaitUntil(function() return window.echo.IsActiveAndEnabled or Engine.Time.RealNow > deadline end)
        print(window.echo.Text)
    end

    row(1, -0.6)
    lightLantern()
    chooseLanguage(0)
    row(-1.8, -1.4)
    lightLantern()
    press("LogIn")
    chooseLanguage(2)
    chooseLanguage(1)
    row(0.9, -2.7)
    lightLantern()
    countDrawCalls()
    push("Stick", 80, 60, 1)
    lookInTheBag()
    useTheConsole()
    Routine.WaitSeconds(1)
end

return function()
    -- Another scene, as in ./dev run --scene BulletEditor, lies over the game and would take its taps: then the game
    -- only shows itself under it.
    if Engine.SceneManagement.Scenes.Loaded.Length > 1 then
        print("Another scene lies over the game, so it does not play itself")
        Routine.WaitSeconds(1)
        return Engine.Application.Quit()
    end
    -- As a routine of its own, so that the run ends even after an error, and then with the exit status 1.
    Routine.Wait(Routine.Start(play))
    Engine.Application.Quit()
end
