-- The map test scene. Its argument says how it is reached: "script" loads the scene from here, "broken" does the
-- same over a background that cannot load, "option" finds it loaded by the command line.
local test = require "Scenario"
local SceneManagement = Engine.SceneManagement
local how = Engine.Application.Arguments[0]

local heard = {}
EventManager.RegisterLuaEvent("EVT_NINE_TEST_RESULT", function(_, ...) heard[#heard + 1] = {...} end, {})

local function parent() return Engine.SceneObject.Find("map_parent").Transform end

test("the loader tells the scripts once, with or without the background", function()
    if how ~= "option" then
        SceneManagement.Scenes.Load("MapBgTest", SceneManagement.LoadSceneMode.Additive)
        test.WaitUntil(function() return #heard > 0 end)
        test.Frames(2)
        test.Equal(heard, {{"EVT_NINE_TEST_RESULT", "CreateTemplate", "-1"}})
    end
    local loaded = how ~= "broken"
    test.Equal(parent().ChildCount, loaded and 1 or 0)
    test.Equal(test.Logged(loaded and "MapBg 加载成功====MapBg" or "MapBg 加载失败==== null"), how == "option" and 0 or 1)
end)

test("the destroy button takes the background away", function()
    test.Click(Engine.SceneObject.Find("MapBgTools").Transform:Find("Destroy"))
    test.Frames(1)
    test.Equal(parent().ChildCount, 0)
    test.Equal(test.Logged("MapBg 销毁成功===="), how == "broken" and 0 or 1)
end)
