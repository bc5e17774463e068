-- 64-bit integers are the interpreter's own boxed integers, so arithmetic, comparison with plain numbers,
-- tonumber and string.format("%d") work on them and compile well. This adds their text form and constructors.
local ffi = require "ffi"
local signed, unsigned = ffi.typeof("int64_t"), ffi.typeof("uint64_t")

local function isInt64(value)
    return ffi.istype(signed, value) or ffi.istype(unsigned, value)
end

local registry = debug.getregistry()
registry["gamehost.isSigned"] = function(value)
    if isInt64(value) then return ffi.istype(signed, value) end
end
registry["gamehost.newInt64"] = function() return signed() end
registry["gamehost.newUint64"] = function() return unsigned() end

local metatable = debug.getmetatable(signed())
local withSuffix, concatenate = metatable.__tostring, metatable.__concat

local function toText(value)
    local text = withSuffix(value)
    return type(text) == "string" and text:match("^(-?%d+)U?LL$") or text
end

metatable.__tostring = toText

function metatable.__concat(left, right)
    if type(left) == "cdata" and isInt64(left) then return toText(left) .. right end
    if type(right) == "cdata" and isInt64(right) then return left .. toText(right) end
    return concatenate(left, right)
end

local function library(name, ctype)
    local function parse(text)
        local sign, digits = text:match("^%s*([+-]?)0*(%d+)%s*$")
        local value = ctype()
        for digit in (digits or ""):gmatch(".") do value = value * 10 + tonumber(digit) end
        if sign == "-" then value = -value end
        -- A number that does not fit has wrapped around, and reads back as another.
        if not digits or toText(value) ~= (sign == "-" and digits ~= "0" and "-" or "") .. digits then
            error(("'%s' is not an %s"):format(text, name), 3)
        end
        return value
    end

    _G[name] = {
        -- From a number, another 64-bit integer or decimal digits.
        new = function(value)
            if type(value) ~= "string" then return ctype(value or 0) end
            return (parse(value))
        end,
        tostring = function(value) return toText(ctype(value)) end,
    }
end

library("int64", signed)
library("uint64", unsigned)
