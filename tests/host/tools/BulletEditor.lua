-- The bullet tool scene. With the argument "missing", the game's curve container lacks "line".
local test = require "Scenario"
local SceneManagement, SceneObject, V3 = Engine.SceneManagement, Engine.SceneObject, Engine.Vector3.New
local missing = Engine.Application.Arguments[0] == "missing"

local lines = {}
Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text)
    lines[#lines + 1] = text
end

local function linesSince(first)
    local found = {}
    for index = first + 1, #lines do found[#found + 1] = lines[index] end
    return found
end

local function click(path)
    test.Click(SceneObject.Find("BulletTools").Transform:Find(path))
end

test("the tool opens in preview mode", function()
    SceneManagement.Scenes.Load("BulletEditor", SceneManagement.LoadSceneMode.Additive)
    test.Frames(3)
    -- Only what is switched on can be found.
    test.Equal({SceneObject.Find("PreviewRoot") ~= nil, SceneObject.Find("EditRoot")}, {true, nil})
end)

if missing then
    test("a missing curve is named and leaves no bullet behind", function()
        click "PreviewPanel/Fire"
        test.Frames(2)
        test.Equal(test.Logged("曲线line不存在"), 1)
        test.Equal(SceneObject.Find("Bullet(Clone)"), nil)
    end)
    return
end

test("space records the bullet that the script moves, and stops by itself at the end", function()
    click "ToggleMode"
    test.Equal({SceneObject.Find("PreviewRoot"), SceneObject.Find("EditRoot") ~= nil}, {nil, true})
    local bullet = SceneObject.Find("EditRoot").Transform:Find("RecordedBullet")
    local from, to = V3(-2, -3, 0), V3(2, 3, 0)
    Engine.Input.InjectKeyStroke "Space"
    test.Frames(2)
    test.Equal(test.Logged("开始录制曲线"), 1)
    local before = #lines
    for step = 1, 40 do
        local t = step / 40
        bullet.Position = from + (to - from) * t + V3(1, 0, 0) * math.sin(math.pi * t)
        test.Frames(1)
    end
    test.Frames(2)
    local stopped = {}
    for _, text in ipairs(linesSince(before)) do
        if not text:find("^t = ") then stopped[#stopped + 1] = text end
    end
    test.Equal(stopped, {"已在终点附近，自动停止录制", "停止录制", "预处理曲线", "预处理曲线完成，点击曲线继续编辑"})
end)

test("the dumped move curve runs over times that rise within 0 to 1", function()
    local before = #lines
    click "EditPanel/DumpMove"
    local times, values = {}, {}
    for _, text in ipairs(linesSince(before)) do
        local time, value = text:match("^t = (%S+), mc = (%S+)$")
        if time then times[#times + 1], values[#values + 1] = tonumber(time), tonumber(value) end
    end
    test.Equal(#times > 5, true, "keys")
    test.Equal({times[1] >= 0, times[#times]}, {true, 1})
    for index = 2, #times do test.Equal(times[index] > times[index - 1], true, index) end
    test.Equal(values[#values] > values[1], true, "the bullet went forward")
end)

test("fire flies a bullet along the line and removes it after its duration", function()
    click "ToggleMode"
    click "PreviewPanel/Fire"
    test.Frames(22)
    local bullet = SceneObject.Find("Bullet(Clone)")
    test.Equal(bullet ~= nil, true, "flying")
    local at = bullet.Transform.Position
    test.Equal(at.y > -3 and at.y < 3, true, "between the two")
    test.Frames(30)
    test.Equal(SceneObject.Find("Bullet(Clone)"), nil)
end)
