local test = require "Scenario"
local Util = Client.Util
local scratch = Engine.Application.CachePath

local function write(path, text)
    Stdlib.IO.File.WriteAllText(scratch .. "/" .. path, text or path)
    return scratch .. "/" .. path
end

local function filesIn(folder)
    local files = {}
    Util.GetAllFileInDirectory(scratch .. "/" .. folder, files)
    for i, file in ipairs(files) do files[i] = file:sub(#scratch + #folder + 3) end
    return table.concat(files, " ")
end

test("conversions round halves to even and refuse what does not fit", function()
    for _, case in ipairs {
        {"Int", 2.5, 2}, {"Int", 3.5, 4}, {"Int", " -12 ", -12}, {"Int", 7LL, 7}, {"Long", -2.5, -2LL},
        {"Long", "9007199254740993", 9007199254740993LL}, {"Long", 9007199254740993LL, 9007199254740993LL},
        {"Float", 0.125, 0.12}, {"Float", "0.375", 0.38}, {"Uid", "a_b_7", "7"}, {"Uid", "ab", "ab"}, {"Uid", "a_", ""},
    } do
        test.Equal(Util[case[1]](case[2]), case[3], case[1])
    end
    for _, case in ipairs {{"Int", 2 ^ 31}, {"Int", 0 / 0}, {"Long", 2 ^ 63}, {"Float", 1e39}} do
        test.Raises("out of range", Util[case[1]], case[2])
    end
    for _, value in ipairs {true, {}, "12px"} do test.Raises("not a number", Util.Int, value) end

    local random = Util.Random(1, 3)
    assert(random > 1 and random < 3 and random % 1 ~= 0)
    test.Near(tonumber(Util.GetTime()) / 1000, os.time(), 60)
    local here, there = Engine.Vector2.New(1, 2), Engine.Vector3.New(1, 9, 3)
    assert(not Util.InPosition(here, there, 1) and Util.InPosition(here, there, 1.01))
end)

test("lookups in the scene tree", function()
    local top = Engine.SceneObject.New("top")
    local arm = Engine.SceneObject.New("arm", top.Transform)
    local leg = Engine.SceneObject.New("leg", top.Transform)
    local hand = Engine.SceneObject.New("hand", arm.Transform)
    assert(Util.Child(top, "arm/hand") == hand and Util.Peer(leg.Transform, "arm") == arm)
    assert(not Util.Child(top.Transform, "hand") and not Util.Peer(top, "top"))
    test.Equal(Util.GetSceneObjectPath(hand.Transform, top.Transform), "arm/hand")
    test.Equal(Util.GetSceneObjectPath(top.Transform, top.Transform), "")
    test.Equal(Util.GetSceneObjectPath(hand.Transform, leg.Transform), nil)
    Util.ClearChild(top.Transform)
    test.Frames()
    test.Equal(top.Transform.ChildCount, 0)
    test.Raises("destroyed", Util.Child, arm, "hand")
end)

test("files are summed, read in any Unicode form and measured", function()
    local sum = "900150983cd24fb0d6963f7d28e17f72"
    test.Equal({Util.md5("abc"), Util.md5(ClientAPI.StringToBytes("abc")), Util.md5file(write("sum", "abc"))}, {sum, sum, sum})
    test.Raises("md5file() fail, error:", Util.md5file, scratch .. "/absent")
    for _, bytes in ipairs {"\239\187\191é", "\255\254\233\0", "\254\255\0\233", "\255\254\0\0\233\0\0\0", "\0\0\254\255\0\0\0\233"} do
        test.Equal(Util.GetFileText(write("text", bytes)), "é")
    end
    Util.RunCmd("truncate -s 5000000001 sparse", scratch)
    test.Equal({Util.GetFileLength(scratch .. "/sparse"), Util.GetFileLength(scratch .. "/absent")}, {5000000001, 0})
    os.remove(scratch .. "/sparse")
    test.Equal({Util.GetWWWPersisAssetPath("a/b"), Util.GetWWWPersisAssetPath("/a")}, {Engine.Application.PersistentDataPath .. "/a/b", "/a"})
end)

test("a folder is copied at every depth, also into itself and past a circle of links", function()
    for _, path in ipairs {"from/z", "from/a.meta", "from/sub/b", "from/sub/.meta"} do write(path) end
    Util.RunCmd("ln -s .. from/sub/up", scratch)
    local from, to = scratch .. "/from/", scratch .. "/to"
    Util.DirectoryCopy(from, to, true, ".meta")
    test.Equal(filesIn("to"), "z sub/b")

    write("from/sub/b", "new")
    Util.DirectoryCopy(from, to, false, ".meta")
    test.Equal({test.Logged("Cannot copy"), Util.GetFileText(to .. "/sub/b")}, {2, "from/sub/b"})
    Util.DirectoryCopy(from, to, true, ".meta")
    test.Equal({test.Logged("Cannot copy"), Util.GetFileText(to .. "/sub/b")}, {2, "new"})

    Util.DirectoryCopy(to, to .. "/sub/inner", true, "")
    test.Equal(filesIn("to"), "z sub/b sub/inner/z sub/inner/sub/b")
    Util.PrintFiles(to)
    test.Equal({test.Logged("File: " .. to), test.Logged("Dir: " .. to)}, {4, 3})
    test.Raises("no such folder", Util.DirectoryCopy, scratch .. "/absent", to, true, "")
end)

test("deleting a folder follows no link", function()
    write("precious/file")
    write("doomed/sub/file")
    Util.RunCmd("ln -s ../precious doomed/link", scratch)
    Util.RunCmd("ln -s precious alias", scratch)
    for _, folder in ipairs {"/doomed", "/alias/./"} do
        Util.DeleteDirectory(scratch .. folder)
        test.Raises("no such folder", Util.DeleteDirectory, scratch .. folder)
    end
    test.Equal(filesIn("precious"), "file")
end)

test("a command is a program and its arguments, never shell text", function()
    for command, output in pairs {
        ['pwd'] = scratch .. "\n",
        ['"pwd"'] = scratch .. "\n",
        ['"printf" [%s]  "a b" "" c\\"d'] = '[a b][][c"d]',
        ['echo $(id) * ; > x'] = "$(id) * ; > x\n",
        ['"echo"x'] = false,
        ['"echo hi'] = false,
        ['echo "hi'] = false,
    } do
        test.Equal(Util.RunCmd(command, scratch) or false, output, command)
        test.Equal(test.Logged("命令格式错误：" .. command), output and 0 or 1, command)
    end
    test.Raises("no-such-program", Util.RunCmd, "no-such-program 1", "")
end)

test("keys are down only inside the GUI pass that handles them", function()
    local seen = {}
    Engine.GuiPass.Handlers = Engine.GuiPass.Handlers + function()
        for _, key in ipairs {"^c", "c", Engine.KeyCode.C, Engine.KeyCode.V} do
            if Util.KeyDownInThisFrame(key) then seen[tostring(key)] = true end
        end
    end
    Engine.Input.InjectKeyStroke("^c")
    test.Frames(3)
    test.Equal(seen, {["^c"] = true, C = true})
    assert(not Util.KeyDownInThisFrame("^c"))
end)

test("scripts call and fail through the host", function()
    local given
    Shop = {Buy = function(...) given = {...} end}
    Util.CallMethod("Shop", "Buy", 3, "eggs")
    Util.CallMethod("Shop", "Absent")
    test.Equal(given, {3, "eggs"})
    test.Raises("3 eggs: True", Util.ThrowError, "{0} {1}: {2}", 3, "eggs", true)
end)
