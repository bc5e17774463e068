local test = require "Scenario"
local E = Engine
local V2, V3 = E.Vector2.New, E.Vector3.New

-- A camera of 10 pixels a unit, looking at the origin from the front.
local camera = E.SceneObject.New("Camera"):AddComponent(E.Camera)
camera.Transform.Position = V3(0, 0, -10)
camera.Orthographic, camera.OrthographicSize = true, 5
camera.BackgroundColor, camera.TargetTexture = E.Color.Black, E.RenderTexture.New(100, 100, 24)

-- An object that fills the grab camera's view at an orthographic size of 1 with one colour.
local function source(color)
    local texture = E.Texture.New(16, 16)
    texture:Fill(color)
    local renderer = E.SceneObject.New("Source"):AddComponent(E.SpriteRenderer)
    renderer.Sprite = E.Sprite.New(texture, nil, V2(0.5, 0.5), 8)
    return renderer.SceneObject
end

local function follower(x, y)
    local object = E.SceneObject.New("Follower")
    object.Transform.Position = V3(x, y, 0)
    return object
end

local function meshOf(hash)
    return DMCManager.Instance:GetMeshObjByHash(hash):GetComponent(E.MeshFilter).Mesh
end

local function slot(list, first, count)
    local items = {}
    for i = first, first + count - 1 do items[#items + 1] = list[i] end
    return items
end

local function drawCalls()
    E.Object.Destroy(E.Screen.Capture())
    return E.Rendering.DrawCallCount
end

local dmc = DMCManager.Instance
local red, green = source(E.Color.Red), source(E.Color.Green)
local first = follower(-2, 0)

test("red and green pictures draw at their followers from one mesh, and more followers cost no draw call", function()
    dmc:AddElementByObj("red", first, red, 4, 6, 1, "Default")
    dmc:AddElementByObj("green", follower(2, 0), green, 4, 6, 1, "Default")
    test.Frames(1)
    test.Pixels({{30, 50, "#ff0000"}, {70, 50, "#00ff00"}, {50, 50, "#000000"}, {30, 70, "#000000"}},
        camera.TargetTexture)
    test.Equal(dmc:GetMeshObjByHash("red").Name, "DMC_Mesh_4_6_1")
    test.Equal(dmc:GetMeshObjByHash("green"), dmc:GetMeshObjByHash("red"))

    local forTwo = drawCalls()
    for i = 1, 8 do
        dmc:AddElementByHash(i % 2 == 0 and "red" or "green", follower(-4 + i, -3))
        test.Frames(1)
        -- The ninth slot doubles the arrays.
        test.Equal(meshOf("red").Vertices.Length, i < 7 and 32 or 64)
    end
    test.Equal(drawCalls(), forTwo)
    test.Pixels({{15, 20, "#00ff00"}, {95, 20, "#ff0000"}}, camera.TargetTexture)
end)

test("slot 0 holds its cell's corners and two triangles, and every slot the arrays hold has its indices", function()
    local mesh = meshOf("red")
    test.Equal(slot(mesh.Uv, 0, 4), {V2(0, 0), V2(0.25, 0), V2(0, 0.25), V2(0.25, 0.25)})
    test.Equal(slot(mesh.Uv, 4, 4), {V2(0.25, 0), V2(0.5, 0), V2(0.25, 0.25), V2(0.5, 0.25)})
    test.Equal(slot(mesh.Triangles, 0, 12), {0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7})
    test.Equal(slot(mesh.Vertices, 0, 4), {V3(-3, -1, 0), V3(-1, -1, 0), V3(-3, 1, 0), V3(-1, 1, 0)})
    test.Equal({mesh.Vertices.Length, mesh.Uv.Length, mesh.Triangles.Length}, {64, 64, 96})
    -- Slots not made yet are at the origin, with triangles of no area.
    test.Equal({mesh.Vertices[40], mesh.Triangles[60]}, {V3(0, 0, 0), 0})
end)

test("an inactive or disabled follower hides its quad in its slot, and shows it again", function()
    local mesh, marker = meshOf("red"), first:GetComponent(DMCObj)
    local hidden = {V3(0, -10000, 0), V3(0, -10000, 0), V3(0, -10000, 0), V3(0, -10000, 0)}
    for _, hide in ipairs({
        {function() first:SetActive(false) end, function() first:SetActive(true) end},
        {function() marker.Enabled = false end, function() marker.Enabled = true end},
    }) do
        hide[1]()
        test.Frames(1)
        test.Equal(slot(mesh.Vertices, 0, 4), hidden)
        test.Pixels({{30, 50, "#000000"}}, camera.TargetTexture)
        hide[2]()
        test.Frames(1)
        test.Equal(mesh.Vertices[0], V3(-3, -1, 0))
        test.Pixels({{30, 50, "#ff0000"}}, camera.TargetTexture)
    end
end)

test("a destroyed follower's slot goes to the next follower", function()
    E.Object.DestroyNow(first)
    test.Frames(1)
    test.Equal(meshOf("red").Vertices[0], V3(0, -10000, 0))
    dmc:AddElementByHash("green", follower(0, 3))
    test.Frames(1)
    test.Equal(meshOf("green").Vertices[0], V3(-1, 2, 0))
    test.Pixels({{50, 80, "#00ff00"}}, camera.TargetTexture)
end)

test("the 17th picture of a size opens a second batch of that size", function()
    local held = dmc.Batches["Untagged_4096"]
    for i = 3, 16 do
        dmc:AddElementByObj("filler" .. i, follower(0, -20), source(E.Color.Blue), 4, 6, 1, "Default")
    end
    dmc:AddElementByObj("seventeenth", follower(0, -20), source(E.Color.Blue), 4, 6, 1, "Default")
    local second = dmc:GetMeshObjByHash("seventeenth")
    test.Equal(dmc:GetMeshObjByHash("filler16"), dmc:GetMeshObjByHash("red"))
    test.Equal(second == dmc:GetMeshObjByHash("red"), false)
    test.Equal(second.Name, "DMC_Mesh_4_6_1")
    test.Equal({held.Count, dmc.Batches["Untagged_4096"].Count}, {2, 2})
    local batch = held[1]
    test.Equal({batch.ID, batch.SpriteSize, batch.AtlasSize, batch:GetMeshObj()}, {1, 4, 6, second})
end)

test("sizes that share a key still get batches of their own", function()
    dmc:AddElementByObj("large", follower(0, -20), source(E.Color.Blue), 8, 10, 1, "Default")
    dmc:AddElementByObj("small", follower(0, -20), source(E.Color.Blue), 4, 11, 1, "Default")
    test.Equal(dmc:GetMeshObjByHash("large").Name, "DMC_Mesh_8_10_2")
    test.Equal(dmc:GetMeshObjByHash("small").Name, "DMC_Mesh_4_11_2")
    test.Equal(dmc.Batches["Untagged_131072"].Length, 2)
end)

test("more orphans than a row of cells evict the oldest, and an orphan revives without a source", function()
    local followers = {}
    for i = 1, 6 do
        followers[i] = follower(0, -20)
        dmc:AddElementByObj("orphan" .. i, followers[i], source(E.Color.Blue), 5, 7, 1, "Default")
    end
    test.Frames(1)
    for i = 1, 6 do E.Object.DestroyNow(followers[i]) end
    test.Frames(1)
    local exist = {}
    for i = 1, 6 do exist[i] = dmc:GetHashExist("orphan" .. i) end
    test.Equal(exist, {false, false, true, true, true, true})

    dmc:AddElementByHash("orphan3", follower(0, -20))
    test.Equal(dmc:GetHashExist("orphan3"), true)
    dmc:ReleaseHash("orphan3")
    test.Equal(dmc:GetHashExist("orphan3"), false)
end)

test("refused powers, unknown hashes and missing objects", function()
    for _, case in ipairs({
        {3, 6, "spriteSizePowerOf2 : 3(spriteSizePowerOf2 < 4 or > 9)"},
        {10, 12, "spriteSizePowerOf2 : 10("},
        {4, 5, "spriteSizePowerOf2 and atlasSizePowerOf2 : 4, 5(atlasSizePowerOf2 < spriteSizePowerOf2 + 2)"},
        {5, 12, "atlasSizePowerOf2 : 12(atlasSizePowerOf2 > 11)"},
    }) do
        local object = follower(0, -20)
        dmc:AddElementByObj("refused", object, red, case[1], case[2], 1, "Default")
        test.Equal({test.Logged(case[3]), object:GetComponent(DMCObj), dmc:GetHashExist("refused")}, {1, nil, false},
            case[3])
        test.Raises(case[3], DMCBatch.New, case[1], case[2], 9, "Default")
        test.Raises(case[3], DMCTexture.New, case[1], case[2])
    end

    local object = follower(0, -20)
    dmc:AddElementByHash("unknown", object)
    test.Equal({test.Logged("dmc can't find hash : unknown"), object:GetComponent(DMCObj) ~= nil}, {1, true})
    test.Equal(dmc:GetMeshObjByHash("unknown"), nil)
    test.Equal(test.Logged("GetMeshObjByHash : dmc can't find hash : unknown"), 1)

    local gone = follower(0, 0)
    E.Object.DestroyNow(gone)
    test.Raises("nil or destroyed", function() dmc:AddElementByObj("new", gone, red, 4, 6, 1, "Default") end)
    test.Raises("nil or destroyed", function() dmc:AddElementByObj("new", follower(0, 0), nil, 4, 6, 1, "Default") end)
    test.Equal(dmc:GetHashExist("new"), false)
end)

test("a manager that is gone is made again, with a grab camera of its own", function()
    E.Object.DestroyNow(DMCManager.Instance.SceneObject)
    local again = DMCManager.Instance
    test.Equal({again.SceneObject.Name, again:GetHashExist("green")}, {"DMC_Root", false})
    again:AddElementByObj("again", follower(0, 0), source(E.Color.Red), 4, 6, 1, "Default")
    test.Equal(DMCTexture.GrabCamera.Transform.Parent, again.Transform)
    test.Equal(again:GetMeshObjByHash("again").Name, "DMC_Mesh_4_6_1")
    -- A behaviour made in a frame takes its first late step in the next, after the scripts resume.
    test.Frames(2)
    test.Pixels({{50, 50, "#ff0000"}}, camera.TargetTexture)
end)

test("a photograph holds its source alone, taken far above the scene", function()
    -- Where a camera that fitted itself to the screen would stand.
    local crowd = source(E.Color.Blue)
    crowd.Transform.Position, crowd.Transform.LocalScale = V3(360, 640, 5), V3(10, 10, 1)
    local small = source(E.Color.Red)
    small.Transform.LocalScale = V3(0.5, 0.5, 1)
    DMCManager.Instance:AddElementByObj("small", follower(3, 3), small, 4, 6, 1, "Default")
    test.Equal(DMCTexture.GrabCamera.Transform.Position, V3(0, 10000, 0))
    test.Frames(1)
    test.Pixels({{80, 80, "#ff0000"}, {71, 71, "#000000"}, {89, 89, "#000000"}}, camera.TargetTexture)
end)
