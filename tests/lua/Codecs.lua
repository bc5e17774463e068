-- The argument is a folder with what the peers wrote.
local test = require "Scenario"
local msgpack, pb = require "cmsgpack", require "pb"
local folder = Engine.Application.Arguments[0]

local function read(name)
    local file = assert(io.open(folder .. "/" .. name, "rb"))
    return file:read "*a", file:close() and nil
end

test("MessagePack reads and writes the bytes of another implementation", function()
    local bytes = read "values.msgpack"
    local values = msgpack.unpack(Stdlib.ByteArray.New(bytes))
    test.Equal({unpack(values, 1, 9)}, {true, 127, 128, -32, -33, 65536, -2147483649, 1.5, "é"})
    test.Equal({tostring(values[10]), tostring(values[11])}, {"18446744073709551615", "-9223372036854775808"})
    test.Equal({values[12], #values[13], #values[14], #values[15]}, {{key = {1, {}}}, 32, 70000, 16})
    assert(msgpack.pack(values) == bytes)

    test.Equal(msgpack.unpack(msgpack.pack {[1] = 1, [3] = 3}), {[1] = 1, [3] = 3})
    test.Equal({msgpack.unpack_one(msgpack.pack(1, "two"))}, {1, 1})
    test.Equal({msgpack.unpack_limit(msgpack.pack(1, "two", 3), 5, 1)}, {-1, "two", 3})
    local nan = msgpack.unpack "\203\255\255\255\255\255\255\255\255"
    assert(type(nan) == "number" and nan ~= nan)
end)

test("bad MessagePack is an error, or nil from the safe module", function()
    for bytes, message in pairs {
        ["\205\1"] = "missing bytes",
        ["\221\255\255\255\255"] = "missing bytes",
        ["\219\255\255\255\255abc"] = "missing bytes",
        [("\145"):rep(5000)] = "nested too deeply",
        [("\1"):rep(100000)] = "too many values",
        ["\129\192\1"] = "nil or NaN key",
        ["\193"] = "unsupported",
    } do
        test.Raises(message, msgpack.unpack, bytes)
        test.Contains(select(2, require("cmsgpack.safe").unpack(bytes)), message)
    end
    local loop = {}
    loop[1] = loop
    test.Raises("nested too deeply", msgpack.pack, loop)
end)

test("protocol buffers read and write the bytes of protoc", function()
    assert(pb.load(read "hero.desc") and pb.load(read "hero.desc"))
    local bytes = read "hero.bin"
    local hero = pb.decode("game.Hero", bytes)
    test.Equal(hero, {name = "Li", id = int64.new "9007199254740993", marks = {1, -2}, role = "MAGE", bag = {gem = 3},
        pet = {name = "", id = 7, marks = {}, role = "FIGHTER", bag = {}, icon = ""}, icon = "\0\255", speed = 0})
    assert(pb.encode("game.Hero", hero) == bytes)

    local loop = {}
    loop.pet = loop
    local deep = ""
    for _ = 1, 200 do deep = "\50" .. string.char(#deep % 128 + 128, math.floor(#deep / 128)) .. deep end
    test.Raises("malformed game.Hero", pb.decode, "game.Hero", bytes:sub(1, -2))
    test.Raises("malformed game.Hero", pb.decode, "game.Hero", "\10\255\255\255\255\7x")
    test.Raises("malformed game.Hero", pb.decode, "game.Hero", deep)
    test.Raises("nested too deeply", pb.encode, "game.Hero", loop)
    test.Raises("game.Hero.role: THIEF is no value", pb.encode, "game.Hero", {pet = {role = "THIEF"}})
    test.Raises("game.Hero.marks: number expected", pb.encode, "game.Hero", {marks = {"x"}})
    test.Raises("not loaded", pb.encode, "game.Nobody", {})
    test.Raises("not a descriptor set", pb.load, "\255")
end)
