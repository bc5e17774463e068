local test, p = require "Scenario", require "Primitives"
local DONE, run, read, write, server = p.DONE, p.run, p.read, p.write, p.server
local manager = UpdateManager.Instance
local TEN, TEN_MD5 = "0123456789", "781E5E245D69B566979B86E28D23F2C7"
local path = p.data .. "/out/file"

test("a download resumes, and each misbehaviour has its code", function()
    for _, case in ipairs {
        -- URL, file before, code, file after
        {"/ten", nil, 0, TEN},
        {"/ten", "abcd", 0, "abcd456789"},
        {"/ten", "longer than the remote one", 0, TEN},
        {"/no-get", "abcdefghij", 0, "abcdefghij"},
        {"/no-get", nil, 101, ""},
        {"/no-get", "abcd", 104, ""},
        {"/moved", nil, 101, ""},
        {"/moved-too", nil, 103, nil},
        {"/cut", "ab", 102, "ab234"},
        {"/missing", nil, 103, nil},
        {"/empty", nil, 103, nil},
        {"/no-length", nil, 103, nil},
        {"/huge", nil, 103, nil},
        {"/no-ranges", "abcd", 104, ""},
        {"/wrong-range", "abcd", 104, ""},
        {"/grown", nil, 104, TEN .. "more"},
    } do
        os.remove(path)
        if case[2] then write("out/file", case[2]) end
        test.Equal(run("DwnloadFile", server .. case[1], path, DONE, nil), {case[3] == 0, case[3]}, case[1])
        test.Equal(read("out/file"), case[4], case[1])
    end
    test.Equal(run("DwnloadFile", server .. "/ten", path .. "/below-a-file", DONE, nil), {false, 101})
    test.Equal(run("DownloadPatchAsync", server .. "/ten", "/dev/full", "", DONE, nil), {false, 102})
    test.Contains(manager:GetLastError(), "1http download fail:/dev/full: No space left")
    test.Equal(run("DownloadPatchAsync", server .. "/huge", path, "", DONE, nil), {false, 103})
    test.Contains(manager:GetLastError(), "2 GiB or more")
end)

test("progress starts at what is on disk, and a stop ends a stalled download", function()
    write("out/file", "ab")
    local url, reports = server .. "/stalls", {}
    local result = p.begin("DownloadAndCheckFile", url, path, "", DONE, function(at) reports[#reports + 1] = at end)
    test.WaitUntil(function() return reports[#reports] == 0.5 end)
    test.Near(reports[1], 0.2)
    manager:StopDownloadByUrl("unknown")
    manager:StopDownloadByUrl(url)
    test.Equal({result(), read("out/file")}, {{false, 105}, "ab234"})

    result = p.begin("DownloadAndCheckFile", url, path, "", DONE, nil)
    manager:StopAllDownload()
    test.Equal(result(), {false, 105})
end)

test("a checked download wants the MD5 text exactly", function()
    for md5, code in pairs {[TEN_MD5] = 0, [TEN_MD5:lower()] = -2, [""] = -2} do
        os.remove(path)
        test.Equal(run("DownloadPatchAsync", server .. "/ten?download_retry=1", path, server .. "/echo?" .. md5, DONE, nil),
                   {code == 0, code}, md5)
    end
    test.Equal(run("DownloadPatchAsync", server .. "/ten", path, server .. "/missing", DONE, nil), {false, -1})
    test.Contains(manager:GetLastError(), "/missing][False][True][HTTP/1.1 404")

    test.Equal({manager:GetFileMD5(path), manager:CheckMd5(path, TEN_MD5:lower())}, {TEN_MD5, true})
    test.Equal({manager:GetFileMD5(path .. "x"), manager:CheckMd5(path .. "x", ""), manager:CheckMd5(path .. "x", nil)},
               {nil, false, false})
end)

test("a small file replaces the old one by rename", function()
    write("small", "old")
    local reader = io.open(p.data .. "/small")
    test.Equal(run("UpdateFileAsync", server .. "/cut", p.data .. "/small", DONE), {false, -1})
    test.Equal(run("UpdateFileAsync", server .. "/ten", p.data .. "/small", DONE), {true, 0})
    test.Equal({reader:read("*a"), read("small")}, {"old", TEN})
    test.Equal(run("UpdateFileAsync", server .. "/ten", p.data .. "/small/x", DONE), {false, -2})
end)

test("files come out of an integrity package by range", function()
    local names = {}
    local function fetch(files, url)
        return run("DownloadINtegrityCheckFiles", files, server .. url, function(name) names[name] = true end, DONE)[1]
    end
    write("AssetBundles/sub/b", "X")
    assert(fetch('["sub/b"]', "/package"))
    test.Equal({read("AssetBundles/sub/b"), names}, {"X456", {b = true}})

    assert(not fetch('["../escaped", "unknown", "a"]', "/package"))
    test.Equal({read("AssetBundles/a"), read("escaped")}, {"012"})

    for _, url in ipairs {"/missing", "/empty", "/ten", "/no-ranges", "/package-beyond", "/package-array"} do
        assert(not fetch('["a"]', url), url)
    end
    assert(not fetch("{}", "/package"))
    test.Equal({UpdateManager.ToInt("\16\0\0\0"), UpdateManager.ToInt("\1\0\0\0\1"), UpdateManager.ToInt("")}, {16, 2, 0})
end)

test("a hot fix installs the slices up to the first damaged one", function()
    local A, B = "d2490f048dc3b77a457e3e450ab4eb38", ("0"):rep(32)
    local function slice(name, length, hash) return ('"%s":{"length":%d,"hash":"%s"}'):format(name, length, hash) end
    local good = slice("z", 3, A)
    for _, case in ipairs {
        -- Configuration, combined file, result, whether "z" is installed, whether the combined file stays
        {"{" .. good .. "}", "/ten", {true, 0}, true, true},
        {"{" .. good .. "," .. slice("a", 7, B) .. "}", "/ten", {false, 0}, true, false},
        {"{" .. good .. "," .. slice("a", 2e9, B) .. "}", "/ten", {false, 0}, true, false},
        {"{" .. good .. "," .. slice("../a", 3, A) .. "}", "/ten", {false, -2}, false, false},
        {"{" .. good .. "}", "/cut", {false, -1}, false, false},
        {"[]", "/ten", {false, -1}, false, false},
        {"", "/ten", {false, -1}, false, false},
    } do
        os.remove(p.data .. "/Bundle/z")
        os.remove(p.data .. "/Download/all")
        test.Equal(run("StartDownloadHotfixAb", server .. case[2], server .. "/echo?" .. case[1], "all", 5, DONE), case[3], case[1])
        test.Equal({read("Bundle/z") == "012", read("Download/all") ~= nil, read("Bundle/a")}, {case[4], case[5]}, case[1])
    end
end)

test("the backup table knows its bundles, and starts one task for each", function()
    write("mini_backups.json", '{"a": {"offset": 1, "length": 2, "hash": "x"}}')
    Engine.Routine.Wait(PResourceManager.InitMini())
    assert(PResourceManager.IsBundleInBackup("a") and PResourceManager.GetAbBackupInfo("a"))
    assert(not PResourceManager.StartDownloadTask("b") and not PResourceManager.GetDownloadTask("a"))
    assert(PResourceManager.StartDownloadTask("a") == PResourceManager.GetDownloadTask("a"))
    test.WaitUntil(function() return test.Logged("远程ab下载失败：a") == 1 end)

    write("mini_backups.json", "{")
    Engine.Routine.Wait(PResourceManager.InitMini())
    test.Equal({PResourceManager.IsBundleInBackup("a"), test.Logged("资源初始化微端备份数据失败:")}, {false, 1})
end)
