-- Runs the hook that a test leaves in `hideHook` the first time an item is hidden.
local item = {}

function item:OnDisable()
    local hook = rawget(_G, "hideHook")
    rawset(_G, "hideHook", nil)
    if hook then hook() end
end

return item
