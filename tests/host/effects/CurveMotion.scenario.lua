local test = require "Scenario"
local SceneObject, Vector3, Curve, Time = Engine.SceneObject, Engine.Vector3, Engine.Curve, Engine.Time

-- Each point is {time, value, slope}.
local function curve(points)
    local keys = {}
    for index, point in ipairs(points) do keys[index] = Curve.Key.New(point[1], point[2], point[3], point[3]) end
    return Curve.New(keys)
end

local straight, bulge = curve {{0, 0, 1}, {1, 1, 1}}, curve {{0, 0, 2}, {0.5, 1, 0}, {1, 0, -2}}
local up = Vector3.New(0, 0, 1)

local function move(object, callback, revert, slowDown)
    ExTween.MoveToByCurve(object, Vector3.New(4, 0, 0), 1, straight, bulge, revert or false, 2,
        slowDown or 3.4e38, up, true, callback)
end

test("a curve move bulges to its side half way, and ends with one call", function()
    for _, case in ipairs {{revert = false, y = -2}, {revert = true, y = 2}} do
        local object, calls = SceneObject.New("moved"), 0
        move(object, function() calls = calls + 1 end, case.revert)
        test.Frames(25)
        test.Near(object.Transform.LocalPosition, Vector3.New(2, case.y, 0), 1e-3, case.revert)
        test.Frames(30)
        test.Near(object.Transform.LocalPosition, Vector3.New(3.96, 0, 0), 0.041, case.revert)
        test.Equal(calls, 1, case.revert)
    end
end)

test("a pause of game time at any phase of the move still gives one call", function()
    for _, pauseAt in ipairs {0, 20, 49, 50, 51} do
        local object, calls = SceneObject.New("paused"), 0
        move(object, function() calls = calls + 1 end, false, 10)
        test.Frames(pauseAt)
        Time.Scale = 0
        test.Frames(3)
        Time.Scale = 1
        test.Frames(80)
        test.Equal(calls, 1, pauseAt)
    end
end)

test("a replaced or stopped move never calls, and three moves in a frame leave one", function()
    local object, heard = SceneObject.New("replaced"), {}
    for _, name in ipairs {"first", "second", "third"} do
        move(object, function() heard[#heard + 1] = name end)
    end
    local stopped = SceneObject.New("stopped")
    move(stopped, function() heard[#heard + 1] = "stopped" end)
    test.Frames(10)
    ExTween.StopMove(stopped)
    test.Frames(60)
    test.Equal(heard, {"third"})
    test.Raises("invalid arguments to method: ExTween.MoveToByCurve", ExTween.MoveToByCurve, object,
        Vector3.New(1, 0, 0), 1, straight, bulge, false, 1, 1)
end)

test("named curves are found as they were set, whatever is applied", function()
    local container = SceneObject.New("curves"):AddComponent(CurveContainer)
    local info = CurveContainer.CurveInfo.New()
    info.name, info.curve = "arc", bulge
    container.allCurves = {info}
    container:ApplyCurve("arc", straight)
    test.Equal({container:FindCurve("arc"):Evaluate(0.5), container:FindCurve("none")}, {1, nil})
    test.Equal(CurveContainer.Instance, container)
end)

test("a callback that raises is logged once, and its move is gone", function()
    test.allowUncaught = true
    local object, calls = SceneObject.New("raising"), 0
    move(object, function()
        calls = calls + 1
        error("in the callback")
    end)
    test.Frames(70)
    test.Equal({calls, test.Logged("in the callback")}, {1, 1})
end)
