local test = require "Scenario"
local V2 = Engine.Vector2.New

test("a window opens by name, and pointers meet it but not for its children", function()
    local manager = UIManager.Instance
    local window = manager:CreateUI("Bag", Client.GlobalObjects.Instance.UpCanvas)
    test.Equal(window.Path, "Game/UpCanvas/BagWnd")
    test.Pixels {{360, 640, "#F00"}}
    test.Equal(manager:IsPointerOverUIObject(V2(360, 640), window), true)
    test.Equal(manager:IsPointerOverUIObject(V2(560, 640), window), false)
    test.Equal(manager:IsPointerOverUIObject(V2(560, 640), nil), true)
    test.Equal(manager:IsPointerOverUIObject(V2(10, 10), nil), false)
end)

test("in the background, the function is called once with the window or nil", function()
    local parents = {}
    for _, name in ipairs {"Bag", "Missing"} do
        UIManager.Instance:CreateUIAsync(name, function(window)
            parents[#parents + 1] = window and window.Transform.Parent.SceneObject or "none"
        end)
        test.WaitUntil(function() return #parents == (name == "Bag" and 1 or 2) end)
    end
    test.Frames(3)
    test.Equal(parents, {Client.Game.MainCanvas, "none"})
    test.Equal(UIManager.Instance:CreateUI("Missing", Client.Game.MainCanvas), nil)
    test.Equal(test.Logged "Assets/UI/Windows/MissingWnd.prefab load faild", 2)
end)

test("the latest factory hands out its templates by name", function()
    PResourceManager.LoadObject "Assets/Factory.prefab"
    local factory = Client.SceneObjectFactory.Instance
    local copy = Engine.Object.Instantiate(factory:FindPrefab "bag", Client.Game.EntityRoot)
    test.Equal(copy.Transform.Parent.Name, "EntityRoot")
    test.Equal(factory:FindPrefab "purse", nil)
end)
