local test, stage = require "Scenario", require "Stage"
local E, V2, V3 = Engine, Engine.Vector2.New, Engine.Vector3.New
local Particles = UiFxKit.Particles
local Add, Rect, Expect, colors = stage.Add, stage.Rect, stage.Expect, stage.colors

-- A system that gives, at its first frame, `count` still particles of size 1 at its origin, living long.
local function still(parent, name, color, count)
    local system = E.SceneObject.New(name, parent.Transform):AddComponent(E.ParticleSystem)
    system.Looping, system.Duration, system.RateOverTime, system.Shape = false, 100, 0, E.ParticleShape.Point
    system.Bursts = {E.ParticleBurst.New(0, count or 1)}
    system.StartLifetime, system.StartSpeed = E.ParticleRange.New(100, 100), E.ParticleRange.New(0, 0)
    system.StartSize, system.StartColor = E.ParticleRange.New(1, 1), E.ParticleColorRange.New(color, color)
    return system
end

-- A particle graphic filling a rectangle from (100, 100) to (300, 300) under a rectangular mask.
local function masked()
    local canvas = stage.New()
    local mask = Rect(canvas, "mask", 100, 100, 200, 200)
    Add(mask, E.UI.RectMask)
    return Add(Rect(mask, "particles", 0, 0, 200, 200), Particles.ParticleGraphic, {Scale = 100})
end

test("a particle graphic draws its systems inside its canvas, in their order, clipped by its mask", function()
    local graphic = masked()
    still(graphic, "green", colors.green).Transform.LocalPosition = V3(200, 100, 0)
    local red = still(graphic, "red", colors.red)
    red.Transform.LocalPosition = V3(220, 100, 0)
    test.Frames(2)
    test.Equal({graphic.Systems.Length, graphic.Systems[1].SceneObject.Name}, {2, "red"})
    -- The red square, from 270 to 370, lies over the green one, from 250 to 350; the mask ends at 300.
    Expect {{260, 200, "green"}, {290, 200, "red"}, {290, 240, "red"}, {310, 200, "black"}, {260, 260, "black"}}
    test.Equal(graphic.DrawnCount, 2)

    red.SceneObject:SetActive(false)
    -- A graphic below draws its own systems.
    local inner = Add(Rect(graphic, "inner", 0, 0, 200, 200), Particles.ParticleGraphic)
    local blue = still(inner, "blue", colors.blue)
    test.Frames(2)
    Expect {{290, 200, "green"}, {260, 200, "green"}}
    test.Equal({graphic.Systems.Length, inner.Systems.Length, inner.Systems[0] == blue}, {1, 1, true})
end)

test("particles take the graphic's scale, and their objects' scales too unless it scales by the canvas alone",
     function()
    local cases = {
        {Particles.ParticleScaling.Hierarchy, {{110, 200, "red"}, {290, 200, "red"}}},
        {Particles.ParticleScaling.Canvas, {{140, 200, "black"}, {160, 200, "red"}, {260, 200, "black"}}},
    }
    for _, case in ipairs(cases) do
        local graphic = masked()
        graphic.Scaling = case[1]
        local holder = E.SceneObject.New("holder", graphic.Transform)
        holder.Transform.LocalPosition, holder.Transform.LocalScale = V3(100, 100, 0), V3(2, 2, 2)
        still(holder, "red", colors.red)
        test.Frames(2)
        Expect(case[2])
    end
end)

test("an attractor draws particles in where they show, and takes those that reach it, one event each", function()
    local graphic = masked()
    local system = still(graphic, "sparks", colors.red, 5)
    system.Transform.LocalPosition, system.StartSize = V3(20, 100, 0), E.ParticleRange.New(0.4, 0.4)
    local target = Rect(graphic, "wallet", 180, 100, 0, 0)
    local attractor = Add(target, Particles.ParticleAttractor, {Systems = {system}, Speed = 500, Radius = 5})
    local heard = 0
    attractor.Attracted = attractor.Attracted + function() heard = heard + 1 end
    -- Where the red square's middle is along the row through the system and the wallet.
    local function shownAt()
        local screen, sum, count = E.Screen.Capture(), 0, 0
        for x = 100, 300 do
            if screen:GetPixel(x, 200).r > 0.5 then sum, count = sum + x, count + 1 end
        end
        return sum / count
    end
    test.Frames(2)
    local from = shownAt()
    test.Frames(10)
    -- 500 units of the graphic a second, for a fifth of a second.
    test.Near(shownAt() - from, 100, 11)
    test.Equal(attractor.AttractedCount, 0)
    test.WaitUntil(function() return system.ParticleCount == 0 end)
    test.Equal({attractor.AttractedCount, heard}, {5, 5})
end)

test("a baked graphic keeps its frames and trails as a mesh", function()
    local graphic = masked()
    local system = still(graphic, "sheet", colors.white, 3)
    local sheet = Add(system, Particles.ParticleSpriteSheet, {Columns = 2, Rows = 2})
    test.Equal({sheet:FrameAt(0), sheet:FrameAt(0.3), sheet:FrameAt(0.99), sheet:FrameAt(1)}, {0, 1, 3, 3})
    test.Frames(2)
    local mesh = Particles.ParticleBaker.Bake(graphic)
    test.Equal({mesh.Vertices.Length, mesh.Triangles.Length}, {12, 18})
    -- The first frame is the sheet's top left quarter.
    test.Equal({mesh.Uv[0], mesh.Uv[2]}, {V2(0, 0.5), V2(0.5, 1)})

    -- Flying along x.
    system.StartSpeed, system.Transform.EulerAngles = E.ParticleRange.New(0.5, 0.5), V3(0, 90, 0)
    system:Clear()
    Add(system, Particles.ParticleTrail, {ShowParticles = false})
    system:Stop()
    system:Play()
    test.Frames(2)
    -- A band of both faces for each particle.
    test.Equal(Particles.ParticleBaker.Bake(graphic).Triangles.Length, 3 * 12)
end)

test("an emitter's sprites appear in its rectangle and live out their lives", function()
    local canvas = stage.New()
    local emitter = Add(Rect(canvas, "snow", 400, 600, 100, 100), CanvasParticleKit.CanvasEmitter,
                        {Rate = 0, StartSize = E.ParticleRange.New(10, 10), EndSize = 10, MinVelocity = V2(0, 0),
                         MaxVelocity = V2(0, 0), StartColor = colors.red, EndColor = colors.red})
    emitter:Emit(60)
    test.Frames(1)
    test.Equal(emitter.ParticleCount, 60)
    local screen, inside = E.Screen.Capture(), 0
    -- Each sprite is centred in the rectangle, so it reaches at most its half size, 5, beyond it.
    for x = 390, 510, 5 do
        for y = 590, 710, 5 do
            local red = screen:GetPixel(x, y).r > 0.5
            local within = x >= 395 and x <= 505 and y >= 595 and y <= 705
            if red then
                if within then inside = inside + 1 else test.Equal({x, y}, "inside", "a sprite outside") end
            end
        end
    end
    assert(inside > 100, inside)

    emitter.Rate, emitter.Lifetime = 50, E.ParticleRange.New(0.5, 0.5)
    emitter:Clear()
    test.Frames(10)
    test.Equal(emitter.ParticleCount, 10)
    emitter:Stop()
    test.Frames(30)
    test.Equal(emitter.ParticleCount, 0)
    Expect {{450, 650, "black"}}
end)
