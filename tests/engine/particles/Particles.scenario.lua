local test = require "Scenario"
local E = Engine

-- The game's camera shows 128 pixels a unit, with the origin at the middle of the screen.
local kMiddle, kUnit = {360, 640}, 128

local function at(x, y, color) return {kMiddle[1] + x * kUnit, kMiddle[2] + y * kUnit, color} end

local function drawCalls()
    E.Object.Destroy(E.Screen.Capture())
    return E.Rendering.DrawCallCount
end

local function sparks()
    local object = PResourceManager.LoadObject("Assets/Sparks.prefab", nil, E.SceneObject, nil)
    return object:GetComponent(E.ParticleSystem), object
end

test("a template's particle draws as a square facing the camera, changes colour with age, and calls back at its end", function()
    local system = sparks()
    local heard = 0
    system.Stopped = system.Stopped + function() heard = heard + 1 end
    test.Frames(2)
    test.Equal({system.IsPlaying, system.ParticleCount, system.StartLifetime.Max}, {true, 1, 0.5})
    test.Pixels {at(0, 0, "#FF0"), at(0.9, 0.9, "#FF0"), at(1.1, 0, "#000"), at(0, -1.1, "#000")}

    test.Frames(15)
    test.Equal(system.ParticleCount, 1)
    test.Pixels {at(0, 0, "#0F0")}
    test.Equal(heard, 0)
    test.WaitUntil(function() return not system.IsPlaying end)
    test.Equal({heard, system.ParticleCount, system.Time}, {1, 0, system.Duration})
    test.Pixels {at(0, 0, "#000")}
end)

test("a stop callback may play its system again", function()
    local system = sparks()
    local stops = 0
    system.Stopped = system.Stopped + function()
        stops = stops + 1
        if stops < 3 then system:Play() end
    end
    test.WaitUntil(function() return stops == 3 end)
    test.Equal(system.IsPlaying, false)
    system:Play()
    test.Frames(2)
    test.Equal(system.ParticleCount, 1)
    system:Stop()
    system:Clear()
    test.Frames(1)
    test.Equal({system.IsPlaying, stops}, {false, 4})
end)

test("a stretched particle lies along its motion, and without a renderer nothing is drawn", function()
    local system, object = sparks()
    local renderer = object:GetComponent(E.ParticleSystemRenderer)
    renderer.RenderMode, renderer.LengthScale = E.ParticleRenderMode.Stretch, 3
    system.Transform.EulerAngles = E.Vector3.New(0, 90, 0)
    system.StartSpeed = E.ParticleRange.New(0.5, 0.5)
    system.StartSize = E.ParticleRange.New(1, 1)
    system:Stop()
    system:Clear()
    system:Play()
    test.Frames(2)
    test.Pixels {at(1.4, 0, "#FF0"), at(-1.4, 0, "#FF0"), at(1.6, 0, "#000"), at(0, 0.6, "#000")}

    E.Object.DestroyNow(renderer)
    test.Frames(1)
    test.Equal(system.ParticleCount, 1)
    test.Pixels {at(0, 0, "#000")}
end)

test("particles that show a sprite of a sheet share the draw call of a sprite of that sheet beside them", function()
    -- Red on the left, blue on the right.
    local sheet = E.Texture.New(2, 1)
    sheet.Filter = E.FilterMode.Point
    sheet:SetPixel(0, 0, E.Color.Red)
    sheet:SetPixel(1, 0, E.Color.Blue)
    local left = E.Sprite.New(sheet, E.Rect.New(0, 0, 1, 1), E.Vector2.New(0.5, 0.5), 1)
    local right = E.Sprite.New(sheet, E.Rect.New(1, 0, 1, 1), E.Vector2.New(0.5, 0.5), 1)

    local tile = E.SceneObject.New("Tile")
    tile.Transform.Position = E.Vector3.New(-2, 0, 0)
    tile:AddComponent(E.SpriteRenderer).Sprite = left
    local alone = drawCalls()

    local system, object = sparks()
    local renderer = object:GetComponent(E.ParticleSystemRenderer)
    renderer.Sprite = right
    system.StartColor = E.ParticleColorRange.New(E.Color.White, E.Color.White)
    system:Stop()
    system:Clear()
    system:Play()
    test.Frames(2)
    test.Pixels {at(-2, 0, "#FF0000"), at(0, 0, "#0000FF"), at(0.9, 0.9, "#0000FF")}
    test.Equal(drawCalls(), alone)

    -- A property of its own sets it apart.
    local own = E.PropertyBlock.New()
    own:SetColor("_Color", E.Color.White)
    renderer:SetPropertyBlock(own)
    test.Equal(drawCalls(), alone + 1)
end)
