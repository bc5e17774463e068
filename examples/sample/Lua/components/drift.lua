-- Changes size and fades away, rising and swaying as its fields say: the ripples of Ripple.prefab. One with a `pool`
-- goes back to the pool of that name at its end, to come again.
local pools = require "pools"
local Time, Vector3 = Engine.Time, Engine.Vector3

local drift = {fields = {seconds = 1, startSize = 1, endSize = 1, rise = 0, sway = 0, pool = ""}}

function drift:Awake()
    self.renderer = self.gameObject:GetComponent(Engine.SpriteRenderer)
    self.color = self.renderer.Color
end

function drift:OnEnable()
    self.age = 0
    self.gameObject.Transform.LocalScale = Vector3.One * self.startSize
end

function drift:Finish()
    if self.pool == "" then return Engine.Object.Destroy(self.gameObject) end
    pools.Return(self.pool, self.gameObject)
end

function drift:Update()
    self.age = self.age + Time.Delta
    local progress = self.age / self.seconds
    if progress >= 1 then return self:Finish() end

    local transform, color = self.gameObject.Transform, self.color
    transform:Translate(Vector3.New(self.sway * math.cos(self.age * 1.3), self.rise, 0) * Time.Delta)
    transform.LocalScale = Vector3.One * (self.startSize + (self.endSize - self.startSize) * progress)
    self.renderer.Color = Engine.Color.New(color.r, color.g, color.b, color.a * (1 - progress ^ 2))
end

return drift
