local test = require "Scenario"
local SceneManagement, SceneObject, UI = Engine.SceneManagement, Engine.SceneObject, Engine.UI

SceneManagement.Scenes.Load("EffectPreview", SceneManagement.LoadSceneMode.Additive)

local function tools() return SceneObject.Find("PreviewTools").Transform end
local function click(path) test.Click(tools():Find(path)) end

-- The labels of the list's buttons that are shown.
local function shownList()
    local list, labels = tools():Find("UIRoot/List"), {}
    for index = 0, list.ChildCount - 1 do
        local button = list:GetChild(index)
        if button.SceneObject.ActiveSelf then
            labels[#labels + 1] = button:Find("Caption"):GetComponent(UI.Text).Text
        end
    end
    return labels
end

local function clickEntry(label)
    local list = tools():Find("UIRoot/List")
    for index = 0, list.ChildCount - 1 do
        local button = list:GetChild(index)
        if button.SceneObject.ActiveSelf and button:Find("Caption"):GetComponent(UI.Text).Text == label then
            return test.Click(button)
        end
    end
    error("no entry " .. label)
end

local function path() return tools():Find("UIRoot/Path"):GetComponent(UI.Text).Text end
local function setField(name, text) tools():Find("UIRoot/" .. name):GetComponent(UI.InputField).Text = text end

local function effectNode()
    local root = SceneObject.Find("EffectRoot").Transform
    return root:Find("EffectNode")
end

test("clicks walk the catalogue, showing its entries and the path", function()
    test.Frames(3)
    test.Equal(shownList(), {"A"})
    clickEntry "A"
    test.Equal({shownList(), path()}, {{"B", "C", "x.prefab", "y.prefab", "z.prefab", "<<<返回上级"}, "A/"})
    clickEntry "B"
    clickEntry "Dot.prefab"
    test.Equal({shownList(), path(), test.Logged("select asset Dot.prefab")}, {{"Dot.prefab", "<<<返回上级"}, "A/B/Dot.prefab", 1})
    clickEntry "<<<返回上级"
    test.Equal({shownList()[1], path()}, {"B", "A/"})
    clickEntry "C"
    test.Equal({shownList(), path()}, {{"<<<返回上级"}, "A/C/"})
    clickEntry "<<<返回上级"
end)

test("show makes copies of the chosen effect one under another, at the scale that was set", function()
    clickEntry "B"
    clickEntry "Dot.prefab"
    local rows = {
        {count = "3", scale = "1", heights = {0, -0.5, -1}},
        {count = "0", scale = "2", heights = {}},
        {count = "2", scale = "2", heights = {0, -0.5}},
        {count = "2000000000", scale = "1", copies = 1000},
    }
    for _, row in ipairs(rows) do
        setField("Count", row.count)
        setField("Scale", row.scale)
        click "UIRoot/SetScale"
        click "UIRoot/Show"
        local node, heights = effectNode(), {}
        for index = 0, node.ChildCount - 1 do heights[#heights + 1] = node:GetChild(index).LocalPosition.y end
        if row.copies then
            test.Equal({#heights, heights[#heights], test.Logged("1000 copies are shown")}, {row.copies, -499.5, 1}, row.count)
        else
            test.Equal(heights, row.heights, row.count)
        end
        test.Equal(node.LocalScale.x, tonumber(row.scale), row.count)
    end
    test.Equal(SceneObject.Find("EffectRoot").Transform.ChildCount, 1, "one preview at a time")

    for _, row in ipairs {{"Count", "many", "count text error"}, {"Scale", "big", "scale text error"}} do
        setField(row[1], row[2])
        click(row[1] == "Count" and "UIRoot/Show" or "UIRoot/SetScale")
        test.Equal(test.Logged(row[3]), 1, row[3])
        setField(row[1], "1")
    end
end)

test("the profiler's settings are written compactly, ten of them", function()
    local file = assert(io.open(Engine.Application.PersistentDataPath .. "/profiler-got.json"))
    local text = file:read "*a"
    file:close()
    local count = 0
    for _ in pairs(require("cjson").decode(text)) do count = count + 1 end
    test.Equal({count, text:find("[\n ]")}, {10, nil})
    test.Equal(text:sub(1, 27), '{"overview.time_line":true,')
    click "UIRoot/Profiler/ManualProfiler"
    test.Equal(tools():Find("UIRoot/Profiler/AutoProfiler").SceneObject.ActiveSelf, false)
end)

test("auto play walks the catalogue depth first, three seconds an effect, skipping what does not load", function()
    click "AutoPlay"
    test.Equal({tools():Find("UIRoot").SceneObject.ActiveSelf, tools():Find("StopAuto").SceneObject.ActiveSelf}, {false, true})
    local function walked()
        local names = {}
        for _, line in ipairs {"auto show folder A", "auto show folder B", "auto show Dot.prefab", "auto show folder C",
                               "auto show x.prefab", "auto show y.prefab", "auto show z.prefab"} do
            if test.Logged(line) > 0 then names[#names + 1] = line:sub(11) end
        end
        return names
    end
    test.Equal(walked(), {"folder A", "folder B", "Dot.prefab"})
    test.Frames(150)
    test.Equal(walked(), {"folder A", "folder B", "Dot.prefab", "folder C", "x.prefab", "y.prefab", "z.prefab"})
    test.Frames(150)
    test.Equal({tools():Find("AutoPlay").SceneObject.ActiveSelf, shownList()}, {true, {"A"}})

    -- Stopped in the middle, the list shows where the walk stood.
    click "AutoPlay"
    click "StopAuto"
    test.Equal({tools():Find("UIRoot").SceneObject.ActiveSelf, shownList(), path()}, {true, {"Dot.prefab", "<<<返回上级"}, "A/B/"})
    clickEntry "<<<返回上级"
    clickEntry "<<<返回上级"
end)

test("the test component sets the state machine's integer once for each new condition", function()
    local animated = PResourceManager.LoadObject("Assets/Tests/Animated.prefab")
    local animator = animated:GetComponent(Engine.Animator)
    test.Frames(2)
    test.Equal(animator:GetInteger "state", 0)
    test.Click(animated.Transform:Find("Two"))
    test.Equal(animator:GetInteger "state", 2)
    animator:SetInteger("state", 5)
    test.Frames(2)
    test.Equal(animator:GetInteger "state", 5, "set once")
    test.Click(animated.Transform:Find("None"))
    test.Equal(animator:GetInteger "state", 5, "-1 changes nothing")
end)
