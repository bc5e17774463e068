local test = require "Scenario"
local E, V3 = Engine, Engine.Vector3.New

-- The game's camera shows 128 pixels a unit, with the origin at the middle of the screen.
local function at(x, y, color) return {360 + x * 128, 640 + y * 128, color} end

local red, green = E.Color.New(1, 0, 0, 1), E.Color.New(0, 1, 0, 1)

-- Red on its left half, green on its right.
local function halves()
    local texture = E.Texture.New(2, 1)
    texture.Filter = E.FilterMode.Point
    texture:SetPixel(0, 0, red)
    texture:SetPixel(1, 0, green)
    local material = E.Material.New(E.Shader.Find "Sprites/Default")
    material:SetTexture("_MainTex", texture)
    return material
end

test("a line's texture, width and colour run along its length, in its object's space or the world's", function()
    local line = E.SceneObject.New("Line"):AddComponent(E.LineRenderer)
    line.SharedMaterial = halves()
    line.PositionCount = 3
    for i, x in ipairs {-2, 1, 2} do line:SetPosition(i - 1, V3(x, 0, 0)) end
    line:SetWidths(1, 0.2)
    test.Equal({line.PositionCount, line:GetPosition(1)}, {3, V3(1, 0, 0)})
    test.Raises("has no point 3", function() return line:GetPosition(3) end)
    test.Raises("cannot have -1 points", function() line.PositionCount = -1 end)
    test.Frames(1)
    -- Halfway along its length lies at x = 0, whatever the points between.
    test.Pixels {at(-0.2, 0, "#F00"), at(0.2, 0, "#0F0"), at(-1.8, 0.4, "#F00"), at(1.8, 0.4, "#000")}

    line.Transform.Position = V3(0, 2, 0)
    test.Frames(1)
    test.Pixels {at(-1, 0, "#000"), at(-1, 2, "#F00")}
    line.UseWorldSpace = true
    test.Frames(1)
    test.Pixels {at(-1, 0, "#F00"), at(-1, 2, "#000")}
    line:SetColors(E.Color.New(0, 0, 1, 1), E.Color.New(0, 0, 1, 1))
    test.Frames(1)
    test.Pixels {at(-1, 0, "#000")}
end)

test("a trail follows a moving object, forgets its old points, and is emptied by Clear", function()
    local comet = E.SceneObject.New("Comet")
    comet.Transform.Position = V3(-2, 0, 0)
    local trail = comet:AddComponent(E.TrailRenderer)
    trail.Time, trail.MinVertexDistance, trail.StartWidth, trail.EndWidth = 10, 0.1, 0.5, 0.5
    trail.StartColor, trail.EndColor = red, red
    test.Frames(2)
    for step = 1, 16 do
        trail.Transform.Position = V3(-2 + step * 0.125, 0, 0)
        test.Frames(1)
    end
    test.Pixels {at(-1.9, 0, "#F00"), at(-1, 0, "#F00"), at(-1, 0.4, "#000"), at(-2.2, 0, "#000"), at(0.2, 0, "#000")}
    test.Equal({trail.PositionCount, trail:GetPosition(0), trail:GetPosition(16)}, {17, V3(0, 0, 0), V3(-2, 0, 0)})

    trail:Clear()
    test.Equal(trail.PositionCount, 0)
    test.Frames(1)
    test.Pixels {at(-1, 0, "#000")}
    trail.Transform.Position = V3(1, 0, 0)
    test.Frames(1)
    test.Pixels {at(0.5, 0, "#F00"), at(-0.5, 0, "#000")}

    -- Standing still, its points age away.
    trail.Time = 0.2
    test.Frames(15)
    test.Equal(trail.PositionCount, 1)
    test.Pixels {at(0.5, 0, "#000")}
end)
