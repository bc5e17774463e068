local test = require "Scenario"
local Physics, Ray, V = Engine.Physics, Engine.Ray, Engine.Vector3.New
local ahead, down = V(0, 0, 1), V(0, -1, 0)
local placed = {}

local function clear()
    for _, object in ipairs(placed) do Engine.Object.DestroyNow(object) end
    placed = {}
end

-- Each setting is one of the transform's, or else one of the collider's.
local function place(class, settings)
    local object = Engine.SceneObject.New(settings.Name or "shape")
    placed[#placed + 1] = object
    local collider = object:AddComponent(class)
    for name, value in pairs(settings) do
        (object.Transform[name] ~= nil and object.Transform or collider)[name] = value
    end
    return collider, object
end

-- A square at z = 0 in front of a triangle at z = 1, listed far one first.
local function twoLayers()
    local mesh = Engine.Mesh.New()
    mesh.Vertices = {V(-1, -1, 1), V(0, 3, 1), V(1, -1, 1), V(-1, -1, 0), V(-1, 1, 0), V(1, 1, 0), V(1, -1, 0)}
    mesh.Triangles = {0, 1, 2, 3, 4, 5, 3, 5, 6}
    return mesh
end

test("rays meet each shape where it is", function()
    local Box, Sphere, Capsule = Engine.BoxCollider, Engine.SphereCollider, Engine.CapsuleCollider
    local Mesh, mesh, back = Engine.MeshCollider, twoLayers(), -ahead
    -- Class, settings, origin, direction; then the distance and the normal of the hit, if any.
    for name, case in pairs {
        box = {Box, {}, V(0, 0, -5), ahead, 4.5, back},
        boxBeside = {Box, {}, V(0.6, 0, -5), ahead},
        boxBehind = {Box, {}, V(0, 0, 5), ahead},
        boxFromInside = {Box, {}, V(), ahead},
        boxMoved = {Box, {Position = V(0, 1, 0), Center = V(0, 1, 0), LocalScale = V(1, -2, 1)}, V(0, 9, 0), down, 9, -down},
        boxTurned = {Box, {Size = V(4, 1, 1), EulerAngles = V(0, 90, 0)}, V(0, 0, -5), ahead, 3, back},
        boxCorner = {Box, {EulerAngles = V(0, 45, 0)}, V(0.6, 0, -5), ahead, 5.6 - 0.5 ^ 0.5, V(1, 0, -1).Normalized},
        boxFlat = {Box, {LocalScale = V(1, 0, 1)}, V(0, 3, 0), down, 3, -down},
        boxNaN = {Box, {Size = V(0 / 0, 1, 1)}, V(-1, 0, -5), V(1, 0, 5)},
        sphere = {Sphere, {Radius = 1, LocalScale = V(1, 5, 1)}, V(3, 0, -9), ahead, 5, V(0.6, 0, -0.8)},
        sphereBeside = {Sphere, {}, V(0.4, 0.4, -5), ahead},
        sphereFromInside = {Sphere, {}, V(0, 0, -0.4), ahead},
        sphereFarOff = {Sphere, {Radius = 0.25}, V(0, 0, -4096), ahead, 4095.75, back},
        capsuleSide = {Capsule, {}, V(0, 0.4, -5), ahead, 4.5, back},
        capsuleCap = {Capsule, {}, V(0, 0.8, -5), ahead, 4.6, V(0, 0.6, -0.8)},
        capsuleTip = {Capsule, {LocalScale = V(1, 3, 1)}, V(0, 5, 0), down, 2, -down},
        capsuleAbove = {Capsule, {}, V(0, 1.1, -5), ahead},
        capsuleFromInside = {Capsule, {Height = 8}, V(), down},
        capsuleLying = {Capsule, {Direction = Engine.CapsuleAxis.Z, Height = 4}, V(0, 0, -5), ahead, 3, back},
        meshSeam = {Mesh, {Mesh = mesh}, V(0.3, 0.3, -5), ahead, 5, back},
        meshFarLayer = {Mesh, {Mesh = mesh}, V(0, 2, -5), ahead, 6, back},
        meshWithinBounds = {Mesh, {Mesh = mesh}, V(0.9, 2, -5), ahead},
        meshBetweenLayers = {Mesh, {Mesh = mesh}, V(0, 0, 0.75), back, 0.75, ahead},
        meshAsFloor = {Mesh, {Mesh = mesh, EulerAngles = V(90, 0, 0), LocalScale = V(9, 9, 0)}, V(8, 2, 8), down, 2, -down},
        meshMissing = {Mesh, {}, V(0, 0, -5), ahead},
    } do
        local collider, ray = place(case[1], case[2]), Ray.New(case[3], case[4])
        local hit = Physics.Raycast(ray)
        test.Equal(hit and hit.Collider, case[5] and collider, name)
        if hit then
            test.Near(hit.Distance, case[5], 1e-3, name)
            test.Near(hit.Point, ray:GetPoint(case[5]), 1e-3, name)
            test.Near(hit.Normal, case[6], 1e-3, name)
        end
        clear()
    end
end)

test("the nearest hit wins among those that distance, layers and triggers allow", function()
    local far = place(Engine.BoxCollider, {Name = "far", Position = V(0, 0, 9)})
    local _, middle = place(Engine.SphereCollider, {Name = "middle", Position = V(0, 0, 6)})
    place(Engine.CapsuleCollider, {Name = "trigger", Position = V(0, 0, 3), IsTrigger = true})
    middle.Layer = 4
    local ray, Query = Ray.New(V(), ahead), Engine.TriggerQuery
    local function hits(...)
        local names = Physics.RaycastAll(ray, ...):ToTable()
        for i, hit in ipairs(names) do names[i] = hit.Collider.Name end
        return table.concat(names, " ")
    end

    test.Equal(hits(), "trigger middle far")
    test.Equal(hits(5.5), "trigger middle")
    test.Equal(hits(99, 2 ^ 4), "middle")
    test.Equal(hits(99, 1, Query.Ignore), "far")
    test.Equal({ClientAPI.Raycast(ray, 99).Name, ClientAPI.Raycast(ray, 2)}, {"trigger"})
    Physics.QueriesHitTriggers, far.Enabled = false, false
    middle:SetActive(false)
    test.Equal({hits(), hits(99, -1, Query.Include)}, {"", "trigger"})
    test.Raises("cannot be", Physics.Raycast, ray, 0 / 0)
    test.Raises("finite", Physics.Raycast, Ray.New(V(1 / 0), ahead))
    clear()
end)

test("the mouse picks through the main camera, triggers included", function()
    local Util = Client.Util
    local _, object = place(Engine.MeshCollider, {Position = V(0, 0, 10), IsTrigger = true})
    object:AddComponent(Engine.MeshFilter).Mesh = twoLayers()
    test.Equal(Util.GetMouseHitPosition(-1), V())
    Engine.Camera.Main.Enabled = false
    test.Raises("no main camera", Util.GetMouseHitObject, -1)

    local camera, eye = place(Engine.Camera, {})
    eye.Tag = "MainCamera"
    local point = V(0.5, -0.25, 10)
    local onScreen = camera:WorldToScreenPoint(point)
    Engine.Input.InjectMove(Engine.Vector2.New(onScreen.x, onScreen.y))
    test.Frames()
    test.Near(Util.GetMouseHitPosition(1), point)
    test.Equal({Util.GetMouseHitObject(1), Util.GetMouseHitObject(2)}, {object})
end)
