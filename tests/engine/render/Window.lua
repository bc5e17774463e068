-- Says what a real window sends it; WindowTest.cpp plays the player.
local function say(...)
    print(table.concat({...}, " "))
    io.stdout:flush()
end

function Main()
    Loading.SetActive(false)
    local image = Engine.SceneObject.New("Button", Client.Game.MainCanvas.Transform):AddComponent(Engine.UI.Image)
    image.Color = Engine.Color.Red
    image.RectTransform:AnchorTo(Engine.Alignment.TopLeft)
    image.SceneObject:AddComponent(Engine.UI.Button).OnClick:AddListener(function() say "clicked" end)
    EventManager.RegisterLuaEvent("EVT_APP_PAUSE", function(_, _, paused) say("paused", paused) end, {})

    local typed, width = "", nil
    Engine.Routine.Start(function()
        while true do
            Engine.Routine.WaitFrame()
            if Engine.Input.GetKeyDown(Engine.KeyCode.Return) then say("typed", typed .. Engine.Input.TypedText) end
            typed = typed .. Engine.Input.TypedText
            if width ~= Engine.Screen.Width then say("size", Engine.Screen.Width, Engine.Screen.Height) end
            width = Engine.Screen.Width
        end
    end)
end
