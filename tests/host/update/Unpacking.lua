local test, p = require "Scenario", require "Primitives"
local DONE, run, read, write = p.DONE, p.run, p.read, p.write
local manager = UpdateManager.Instance
local function at(name) return p.data .. "/" .. name end
local function archive(name) return os.getenv("ARCHIVES") .. "/" .. name end

local forms = {
    slices = function(zip, folder) return run("StartDecompress", zip, folder, DONE, nil)[1] end,
    worker = function(zip, folder)
        os.remove((zip:gsub("%.zip", ".tmp")))
        return run("StartDecompressInThread", zip, folder, DONE, nil)[1]
    end,
    blocking = function(zip, folder) return manager:Decompress(zip, folder) end,
}

test("every form keeps names apart by case, writes links as files and spares open files", function()
    for name, unpack in pairs(forms) do
        write(name .. "/a", "old")
        local reader = io.open(at(name .. "/a"))
        assert(unpack(archive("good.zip"), at(name)), name)
        test.Equal({read(name .. "/a"), read(name .. "/A"), read(name .. "/sub/b"), read(name .. "/link"), reader:read("*a")},
                   {"lower", "upper", "bee", "/etc/passwd", "old"}, name)
        assert(not io.open(at(name .. "/empty")), "a folder entry makes nothing")
    end
end)

test("every form fails on a missing archive, on a name that leads out and on one file named twice", function()
    for name, unpack in pairs(forms) do
        assert(not unpack(archive("missing.zip"), at("out")), name)
        assert(not unpack(archive("escaping.zip"), at("out/" .. name)), name)
        test.Equal({read("out/" .. name .. "/first"), read("out/escaped"), read("out/" .. name .. "/last")},
                   {name ~= "blocking" and "1" or nil}, name)
        assert(not unpack(archive("twice.zip"), at("twice/" .. name)), name)
        test.Equal(read("twice/" .. name .. "/first"), nil, name)
    end
    test.Equal(test.Logged("解压失败,删除文件:"), 3)
    manager:Decompress(archive("missing.zip"), at("out"))
    test.Contains(manager:GetLastError(), "missing.zip error:")
end)

test("a worker unzip skips what its journal holds, but not a torn line", function()
    PathUtil.CopyFile(archive("good.zip"), at("patch.zip"))
    write("patch.tmp", "a\nA\nsub/b")
    assert(run("StartDecompressInThread", at("patch.zip"), at("resumed"), DONE, nil)[1])
    test.Equal({read("resumed/a"), read("resumed/sub/b"), read("patch.tmp")}, {nil, "bee", "a\nA\nsub/b\nlink\n"})
end)

test("folders are copied, with or without a journal", function()
    write("from/one", "1")
    write("from/sub/two", "2")
    assert(run("StartCopyFiles", at("from/"), at("plain"), DONE, nil)[1])
    assert(run("StartCopyFilesWithFlag", at("from"), at("bare"), DONE, nil, nil)[1])
    test.Equal({read("plain/one"), read("plain/sub/two"), read("bare/one")}, {"1", "2", "1"})

    write("copy.flag", at("to/one") .. "\n")
    assert(run("StartCopyFilesWithFlag", at("from"), at("to"), DONE, nil, "copy.flag")[1])
    test.Equal({read("to/one"), read("to/sub/two"), read("copy.flag")},
               {nil, "2", at("to/one") .. "\n" .. at("to/sub/two") .. "\n"})

    assert(not run("StartCopyFiles", at("nowhere"), at("to"), DONE, nil)[1])
    assert(not run("StartCopyFilesWithFlag", at("from"), at("copy.flag/x"), DONE, nil, "")[1])
    test.Equal(test.Logged("copy fail : "), 2)
end)
