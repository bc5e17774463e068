-- Rows to wherever the player taps. Lake.prefab sets the fields: `speed`, `waters` and `ripple`.
-- While the stick is held, it rows that way instead.
local lake = require "lake"
local pools = require "pools"
local Input, Time, Vector3 = Engine.Input, Engine.Time, Engine.Vector3

local boat = {fields = {speed = 1}}

local function clamp(value, low, high)
    return math.max(low, math.min(value, high))
end

function boat:Awake()
    self.transform = self.gameObject.Transform
    self.target, self.facing, self.nextRipple = self.transform.Position, 1, 0
end

function boat:MakeRipple(position)
    pools.Get("ripples", self.ripple, self.gameObject.Transform.Parent.SceneObject).Transform.Position = position
end

function boat:Aim(point)
    local low, high = self.waters.Min, self.waters.Max
    self.target = Vector3.New(clamp(point.x, low.x, high.x), clamp(point.y, low.y, high.y), 0)
    if self.target.x ~= self.transform.Position.x then self.facing = self.target.x < self.transform.Position.x and -1 or 1 end
end

function boat:SteerTo(pixel)
    self:Aim(Engine.Camera.Main:ScreenToWorldPoint(Vector3.New(pixel.x, pixel.y, 0)))
    self:MakeRipple(self.target)
end

function boat:Update()
    if Input.TouchCount > 0 and not Engine.EventSystems.EventSystem.IsPointerOverUI() then
        local touch = Input.GetTouch(0)
        if touch.Phase == Engine.TouchPhase.Began then self:SteerTo(touch.Position) end
    end
    local steering = lake.steering
    if steering then
        self:Aim(self.transform.Position + Vector3.New(steering.x, steering.y, 0) * (self.speed * 0.25))
    end

    local position = Vector3.MoveTowards(self.transform.Position, self.target, self.speed * Time.Delta)
    local size = 0.7 - 0.14 * position.y -- nearer is larger
    self.transform.Position = position
    self.transform.LocalScale = Vector3.New(size * self.facing, size, 1)
    self.transform.LocalEulerAngles = Vector3.New(0, 0, 1.5 * math.sin(Time.Now * 2))

    if Time.Now > self.nextRipple then
        self.nextRipple = Time.Now + (position == self.target and 1.2 or 0.25)
        self:MakeRipple(position)
    end
end

return boat
