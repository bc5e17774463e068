local test, stage = require "Scenario", require "Stage"
local E = Engine
local V3 = E.Vector3.New

local function at(name, x, y, z)
    local object = E.SceneObject.New(name)
    object.Transform.Position = V3(x, y, z or 0)
    return object
end

local function points(line)
    local list = {}
    for i = 0, line.PositionCount - 1 do list[#list + 1] = line.Positions[i] end
    return list
end

test("a lightning is halved until its move drops below the detail, and keeps its shape once unbound", function()
    local a, b = at("A", 0, 0), at("B", 4, 0)
    local object = at("Lightning", 1, 1)
    local line = object:AddComponent(E.LineRenderer)
    local lightning = object:AddComponent(UVChainLightning)
    test.Equal(points(line), {V3(10000, 10000, 0)})
    lightning.displacement = 3
    lightning:SetAttach(a, b)
    test.Frames(1)
    local first = points(line)
    test.Equal(#first, 5)
    test.Near(first[1], V3(-1, -1, 0))
    test.Near(first[5], V3(3, -1, 0))
    test.Frames(1)
    local second = points(line)
    test.Near(second[1], first[1])
    assert((second[3] - first[3]).Magnitude > 0, "the middle moves")

    -- At most 16 halvings; without a floor that halving reaches, or a finite move, a straight line.
    local cases = {{1, 1, 3}, {1, 1e9, 65537}, {1, 0.5, 2}, {0, 3, 2}, {-1, 3, 2}, {1, math.huge, 2}, {1, 0 / 0, 2}}
    for _, case in ipairs(cases) do
        lightning.detail, lightning.displacement = case[1], case[2]
        test.Frames(1)
        test.Equal(line.PositionCount, case[3], ("detail %s, displacement %s"):format(case[1], case[2]))
    end

    local container = b:AddComponent(UVChainLightningContainer)
    container:Attach(lightning)
    container:Attach(nil)
    container:RemoveAll()
    test.Equal({lightning.target, lightning.start == a.Transform}, {nil, true})
    local kept = points(line)
    b.Transform.Position = V3(8, 0, 0)
    test.Frames(2)
    test.Equal(points(line), kept)
    test.Raises("joins two objects", function() lightning:SetAttach(a, nil) end)
end)

test("a beam of 4 units with factor 2 and coefficient 0.5 stretches its particles 4 times", function()
    local beam = PResourceManager.LoadObject("Assets/Fx/Beam.prefab"):GetComponent(ConnectPartical)
    local ray = beam.Transform:Find("Ray")
    local a, b = at("From", 1, 0), at("To", 1, 4)
    beam.start = a.Transform
    beam:SetAttach(b)
    test.Frames(1)
    test.Near(ray:GetComponent(E.ParticleSystemRenderer).LengthScale, 4)
    test.Near(ray.Rotation * V3(-1, 0, 0), V3(0, 1, 0))
    test.Near(beam.Transform:Find("Boom").Position, V3(1, 4, 0))

    -- A fixed end stays where it is; without a target the beam stands still.
    beam:updateEndPos(0, 0, 0.001)
    b.Transform.Position = V3(5, 5, 0)
    test.Frames(1)
    test.Near(beam.Transform:Find("Boom").Position, V3(0, 0, 0.001))
    beam:Detach()
    test.Equal({beam.target, beam._begin_show}, {nil, false})
    beam:onEnable()
    test.Frames(1)
    test.Near(beam.Transform:Find("Boom").Position, V3(0, 0, 0.001))
end)

test("a chain shows only while both ends exist, and disabling it unbinds them", function()
    local object = at("Chain", 0, 0)
    local line = object:AddComponent(E.LineRenderer)
    local chain = object:AddComponent(ChainEffect)
    test.Frames(1)
    test.Equal({line.Enabled, line.PositionCount}, {false, 2})
    chain:SetStartTransform(at("A", 1, 2).Transform)
    chain:SetTargetTransform(at("B", 3, 4).Transform)
    test.Frames(1)
    test.Equal({line.Enabled, points(line)}, {true, {V3(1, 2, 0), V3(3, 4, 0)}})
    chain.Enabled = false
    chain.Enabled = true
    test.Frames(1)
    test.Equal(line.Enabled, false)
end)

test("a fade out is black after 25 frames of 0.02 s, and a fade in hides the image", function()
    local canvas = stage.New()
    local image = stage.Box(canvas, "white", 0, 0, 720, 1280)
    local shadow = image.SceneObject:AddComponent(SceneShadow)
    test.Equal(SceneShadow.Instance, shadow)
    shadow:FadeOut(0.5)
    test.Frames(12)
    assert(image.Color.a > 0.4 and image.Color.a < 0.6, image.Color.a)
    test.Frames(13)
    test.Equal({image.Color, shadow:GetFadeState(), image.Enabled}, {E.Color.New(0, 0, 0, 1), false, true})
    stage.Expect {{360, 640, "black"}}

    for _, time in ipairs {0, -1} do
        shadow:SetFadeState(2, time)
        test.Equal(shadow:GetFadeState(), true)
        test.Frames(1)
        test.Equal({image.Color.a, shadow:GetFadeState(), image.Enabled}, {0, false, false})
    end
end)

test("a fade in and out runs its routine between the two", function()
    local canvas = stage.New()
    local image = stage.Box(canvas, "white", 0, 0, 720, 1280)
    local shadow = image.SceneObject:AddComponent(SceneShadow)
    local seen = {}
    shadow:BeginFadeInAndOut(0.1, function()
        seen[#seen + 1] = image.Color.a
        E.Routine.WaitSeconds(0.2)
        seen[#seen + 1] = image.Color.a
    end)
    test.WaitUntil(function() return #seen == 2 end)
    test.Equal(seen, {1, 1})
    test.WaitUntil(function() return not image.Enabled end)
    test.Equal(shadow:GetFadeState(), false)
end)

test("the camera sees 5.625 by 10 units at its depth, and without a camera the bound stays", function()
    local camera = at("Eye", 0, 0, -10):AddComponent(E.Camera)
    camera.Orthographic, camera.OrthographicSize = true, 5
    local bound = camera.SceneObject:AddComponent(CameraController):ScreenBound()
    test.Near(E.Vector4.New(bound.x, bound.y, bound.width, bound.height), E.Vector4.New(-2.8125, -5, 5.625, 10))
    local blind = at("Blind", 0, 0):AddComponent(CameraController):ScreenBound()
    test.Equal({blind.x, blind.y, blind.width, blind.height}, {0, 0, 1, 1})
end)

test("a line turns to its marker and reaches it, scrolls its own material, and puts it back at the end", function()
    local canvas = stage.New()
    local route = PResourceManager.LoadObject("Assets/Fx/Route.prefab", canvas.Transform)
    local line = route.Transform:Find("Line")
    local image = line:GetComponent(E.UI.Image)
    local dot = route.Transform:Find("Marker/Dot")
    test.Frames(1)
    test.Near(line:GetComponent(E.RectTransform).SizeDelta, E.Vector2.New(5, 8))
    test.Near(line.EulerAngles.z, 126.87, 0.01)
    local material = image.Material
    test.Equal(material.Name, "UI/Default_Instance")
    -- Two bobs and a half: up 10 and down again, each in 10 frames, never jumping.
    local low, high, leap, last = 0, 0, 0, dot.LocalPosition.y
    for _ = 1, 50 do
        test.Frames(1)
        local y = dot.LocalPosition.y
        low, high, leap, last = math.min(low, y), math.max(high, y), math.max(leap, math.abs(y - last)), y
    end
    assert(material:GetTextureOffset("_MainTex").x < 0, "the texture scrolls")
    test.Near(E.Vector2.New(low, high), E.Vector2.New(0, 10), 0.6)
    assert(leap < 2.5, "the marker moves smoothly, not by " .. leap)

    route.Transform:Find("Marker"):GetComponent(E.RectTransform).AnchoredPosition = E.Vector2.New(0, 0)
    test.Frames(1)
    test.Equal({line.EulerAngles.z, line:GetComponent(E.RectTransform).SizeDelta.x}, {0, 0})

    E.Object.Destroy(route)
    test.Frames(2)
    test.Equal(material:GetTextureOffset("_MainTex"), E.Vector2.New(0, 0))
end)
