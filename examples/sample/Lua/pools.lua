-- Keeps the objects that come and go all the time, such as ripples, so that a frame of the game makes none: one
-- pool a name, each of copies of one template.
local pools = {}

-- A copy of the template below the parent, from the pool of that name.
function pools.Get(name, template, parent)
    local pool = pools[name]
    if not pool then
        pool = PoolKit.ItemPool.New(template, parent)
        pools[name] = pool
    end
    return pool:Get()
end

function pools.Return(name, object)
    pools[name]:Return(object)
end

return pools
