local door = {fields = {speed = 90, locked = true, unset = "default"}}

function door:Update()
    if not self.locked then self.gameObject.Transform:Rotate(Engine.Vector3.Up * self.speed * Engine.Time.Delta) end
end

return door
