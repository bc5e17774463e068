-- The metatable of script instances that have a "fields" table: `instance.speed` reads and writes
-- `instance.fields.speed`, and the component hears of it. A script may use its instance after the component is gone.
local rawget, rawset, isAlive = rawget, rawset, Engine.Object.IsAlive

-- The fields table, if it declares the key, with whatever the host has set since the last look.
local function declaring(instance, key)
    local fields = rawget(instance, "fields")
    if not fields or fields[key] == nil then return nil end
    local component = rawget(instance, "component")
    if not isAlive(component) then return fields end
    component:OnFieldIndexed()
    return fields, component
end

return {
    __index = function(instance, key)
        local fields = declaring(instance, key)
        return fields and fields[key]
    end,

    __newindex = function(instance, key, value)
        local fields, component = declaring(instance, key)
        if not fields then return rawset(instance, key, value) end
        fields[key] = value
        if component then component:OnFieldChanged() end
    end,
}
