local test = require "Scenario"
local UI = Engine.UI

local function load(path)
    local object = PResourceManager.LoadObject(path)
    test.Frames(1)
    return object
end

local function y(object)
    return object:GetComponent(Engine.RectTransform).AnchoredPosition.y
end

test("a wired code resets an icon at once, holds it through the delay, then plays its state", function()
    local window = load "Assets/UI/Window.prefab"
    local icon = window.Transform:Find("Panel/Icon").SceneObject
    test.Frames(2)
    test.Equal(y(icon), 30)
    window.Transform:Find("Open").SceneObject:GetComponent(UI.Button):Click()
    test.Equal({y(icon), test.Logged("PLOV Play Icon (AniBridge), Show")}, {-200, 1})
    test.Frames(9)
    test.Equal(y(icon), -200)
    test.Frames(16)
    test.Near(y(icon), -32, 3)
    test.Frames(20)
    test.Equal({y(icon), icon:GetComponent(Engine.Animator):GetCurrentStateName()}, {0, "Show"})
end)

test("a collection plays its lists as it appears and goes, and its groups by name or place", function()
    local shelf = load "Assets/UI/Shelf.prefab"
    local card = shelf.Transform:Find("Card"):GetComponent(Engine.Animator)
    local lid = shelf.Transform:Find("Lid"):GetComponent(Engine.Animator)
    local collection = shelf.Transform:Find("Collection").SceneObject
    test.Frames(1)
    test.Equal({card:GetCurrentStateName(), lid:GetCurrentStateName()}, {"Show", "Open"})

    -- Its object goes out: the hide clip still plays on the card, the hide parameters wait for an object that stays.
    collection:SetActive(false)
    test.Frames(10)
    test.Equal({card:GetCurrentStateName(), lid:GetBool "closed"}, {"Hide", false})
    collection:SetActive(true)
    test.Frames(2)
    shelf.Transform:Find("ByName").SceneObject:GetComponent(UI.Button):Click()
    test.Frames(2)
    test.Equal({card:GetCurrentStateName(), lid:GetCurrentStateName()}, {"Idle", "Flung"})
    -- The trigger of the second appearance still waits for a state that it leads from.
    lid:ResetTrigger "open"
    shelf.Transform:Find("ByIndex").SceneObject:GetComponent(UI.Button):Click()
    test.Frames(2)
    test.Equal(lid:GetCurrentStateName(), "Shut")

    -- The component alone goes off, and its object stays: the hide list plays after its delay.
    collection:GetComponent(Engine.Behaviour).Enabled = false
    test.Frames(2)
    test.Equal({card:GetCurrentStateName(), lid:GetBool "closed"}, {"Idle", true})
    test.Frames(5)
    test.Equal(card:GetCurrentStateName(), "Hide")
    test.Equal(test.Logged("error"), 0)
end)
