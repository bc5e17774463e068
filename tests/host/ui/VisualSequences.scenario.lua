local test = require "Scenario"

local function rect(slides, name)
    return slides.Transform:Find(name):GetComponent(Engine.RectTransform)
end

local function showAgain(rectTransform)
    rectTransform.SceneObject:SetActive(false)
    rectTransform.SceneObject:SetActive(true)
end

test("a shown panel slides, and shown again half way starts over or goes on as its reference says", function()
    local slides = PResourceManager.LoadObject("Assets/UI/Slides.prefab")
    local panel, drawer = rect(slides, "Panel"), rect(slides, "Drawer")
    test.Frames(10)
    test.Near(panel.AnchoredPosition.y, -200, 1)
    test.Near(drawer.AnchoredPosition.y, -200, 1)
    showAgain(panel)
    showAgain(drawer)
    test.Frames(1)
    test.Near(panel.AnchoredPosition.y, -397.5, 1)
    test.Frames(9)
    test.Near(drawer.AnchoredPosition.y, -100, 1)
    test.Frames(15)
    test.Equal({panel.AnchoredPosition.y, drawer.AnchoredPosition.y}, {0, 0})
end)

test("a call plays every group of a name, with its events and its stretched time", function()
    local slides = PResourceManager.LoadObject("Assets/UI/Slides.prefab")
    local a, b, flag = rect(slides, "A"), rect(slides, "B"), slides.Transform:Find("Flag").SceneObject
    slides.Transform:Find("Groups").SceneObject:GetComponent(Engine.UI.Button):Click()
    test.Frames(5)
    test.Near(b.AnchoredPosition.x, 50, 0.5)
    test.Equal(flag.ActiveSelf, true)
    test.Frames(6)
    test.Equal({b.AnchoredPosition.x, flag.ActiveSelf}, {100, false})
    test.Frames(10)
    test.Equal(a.AnchoredPosition.x, 100)
    test.Equal(test.Logged("generated no tween"), 0)
end)
