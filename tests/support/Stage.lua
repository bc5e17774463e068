-- For scenarios about UI: a black overlay canvas over everything else, things to put on it, and a finger.
local test = require "Scenario"
local V2, Color, Input = Engine.Vector2.New, Engine.Color.New, Engine.Input

local stage = {
    colors = {
        black = Color(0, 0, 0, 1), white = Color(1, 1, 1, 1), grey = Color(0.5, 0.5, 0.5, 1),
        red = Color(1, 0, 0, 1), green = Color(0, 1, 0, 1), blue = Color(0, 0, 1, 1),
    },
}

-- Sets the members that a table names, and gives the component back.
function stage.Add(object, class, members)
    local component = object.SceneObject:AddComponent(class)
    for name, value in pairs(members or {}) do component[name] = value end
    return component
end

-- A rectangle, placed from the bottom left of its parent.
function stage.Rect(parent, name, x, y, width, height)
    local rect = Engine.SceneObject.New(name, parent.Transform):AddComponent(Engine.RectTransform)
    rect:AnchorTo(Engine.Alignment.BottomLeft)
    rect.AnchoredPosition, rect.SizeDelta = V2(x, y), V2(width, height)
    return rect
end

-- An image that is named after its colour.
function stage.Box(parent, color, ...)
    return stage.Add(stage.Rect(parent, color, ...), Engine.UI.Image, {Color = stage.colors[color]})
end

-- Takes the place of the previous one.
function stage.New()
    Engine.Object.DestroyNow(stage.object)
    stage.object = Engine.SceneObject.New("Stage")
    local canvas = stage.object:AddComponent(Engine.Canvas)
    canvas.SortingOrder = 50
    stage.Add(canvas, Engine.UI.GraphicRaycaster)
    stage.Add(canvas, Engine.UI.Image, {Color = stage.colors.black, RaycastTarget = false})
    return canvas
end

local function nameOf(color)
    for name, known in pairs(stage.colors) do
        if math.abs(color.r - known.r) + math.abs(color.g - known.g) + math.abs(color.b - known.b) < 0.05 then
            return name
        end
    end
    return tostring(color)
end

-- Each row is {x, y, the name of a colour}.
function stage.Expect(rows)
    local screen = Engine.Screen.Capture()
    for _, row in ipairs(rows) do
        test.Equal(nameOf(screen:GetPixel(row[1], row[2])), row[3], ("pixel %d, %d"):format(row[1], row[2]))
    end
end

function stage.Tap(x, y)
    Input.InjectTap(V2(x, y))
    test.Frames(3)
end

-- Presses and moves in five steps, one a frame, without letting go.
function stage.Drag(x, y, toX, toY)
    Input.InjectPress(V2(x, y))
    for step = 1, 5 do
        test.Frames(1)
        Input.InjectMove(V2(x + (toX - x) * step / 5, y + (toY - y) * step / 5))
    end
    test.Frames(1)
end

function stage.Release()
    Input.InjectRelease(Input.MousePosition)
    test.Frames(2)
end

return stage
