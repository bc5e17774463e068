local test = require "Scenario"
local File, Routine, Apk = Stdlib.IO.File, Engine.Routine, ApkFileReader
local ALL, TOP = Stdlib.IO.SearchOption.AllDirectories, Stdlib.IO.SearchOption.TopDirectoryOnly
local data = Engine.Application.PersistentDataPath

test("packaged files are found in any letter case, and folders in their own", function()
    for path, exists in pairs {["bundle/A.JSON"] = true, ["/Bundle//a.json"] = true, ["./x/../Bundle/a.json"] = true,
                               ["Bundle"] = false, ["bin/game.json"] = false, ["..."] = false} do
        test.Equal(Apk.FileExists(path), exists, path)
    end
    assert(Apk.DirectoryExists("Bundle") and not Apk.DirectoryExists("bundle") and not Apk.DirectoryExists("Bund"))
    test.Raises("AAA", Apk.FileExists, "../x")
    test.Raises("Invalid characters [index:1][char::]", Apk.FileExists, "a:b")
    test.Raises("Empty path", Apk.ReadAllBytes, "")
    test.Raises("File not found", Apk.OpenRead, "none")
    test.Raises("Directory not found", Apk.GetFiles, "none")

    test.Equal(Apk.GetFiles("Bundle//", "*.JSON", ALL):ToTable(), {"Bundle/a.json", "Bundle/sub/b.json"})
    test.Equal(Apk.GetFiles("Bundle"):ToTable(), {"Bundle/a.json", "Bundle/c.txt"})
    test.Equal(Apk.GetFiles("/", "?.t*", ALL):ToTable(), {"Bundle/c.txt"})
end)

test("packaged files are read as texts, lines, streams and web requests", function()
    test.Equal(Apk.ReadAllLines("Bundle/a.json"):ToTable(), {"one", "two"})
    test.Equal(StreamingAssetsHelper.ReadAllLines("Bundle/a.json"):ToTable(), {"one\r", "two", ""})
    test.Equal({StreamingAssetsHelper.Version(), StreamingAssetsHelper.ReadAllText("none")}, {"1.0.0\n", ""})

    local stream, buffer = Apk.OpenRead("Bundle/a.json"), Stdlib.ByteArray.New("......")
    stream:Seek(-4, Stdlib.IO.SeekOrigin.End)
    test.Equal({stream:Read(buffer, 1, 5), buffer:AsString(), stream:ReadByte()}, {4, ".two\n.", -1})
    test.Raises("too short", stream.Read, stream, buffer, 2, 5)

    for name, answer in pairs {["Bundle/c.txt"] = {200, "c"}, none = {404, ""}} do
        local request = Engine.Networking.WebRequest.Get(Client.Util.GetWWWStreamingAssetPath(name))
        Routine.Wait(request:Send())
        test.Equal({request.ResponseCode, request.Text}, answer)
    end
end)

test("hooks decode bytes and streams, but never bundles", function()
    Apk.SetEncryptFunction(function(bytes) return bytes:AsString():upper() end,
                           function(stream) return Stdlib.IO.Stream.New(stream:ReadToEnd():AsString():rep(2)) end)
    test.Equal({Apk.ReadAllBytes("Bundle/c.txt"):AsString(), Apk.ReadAllText("Bundle/c.txt")}, {"C", "cc"})

    local opening = Apk.LoadAssetBundleAsync("AssetBundles/skins", 0, 12)
    Routine.Wait(opening)
    local bundle = opening.Outcome
    test.Equal(bundle:GetAllAssetNames():ToTable(), {"Assets/AssetBundles/skins/Skin.asset", "Assets/Shared/Note.txt"})
    local note = bundle:LoadAsset("Assets/Shared/Note.txt")
    bundle:Unload(false)
    test.Equal(note.Text, "note")
    assert(not Apk.LoadAssetBundle("AssetBundles/skins", 0, 0) and not Apk.LoadAssetBundle("AssetBundles/skins", 1, 12))
    assert(Engine.AssetBundle.LoadFromFile(Client.Util.GetLoadStreamingAssetPath("AssetBundles/skins"), 0, 12))
    Apk.SetEncryptFunction(nil, nil)
end)

test("a game's own scene loads with its assets", function()
    local scenes = Engine.SceneManagement
    Routine.Wait(scenes.Scenes.Load(2, scenes.LoadSceneMode.Additive))
    assert(Engine.SceneObject.Find("Arena"))
end)

test("paths are cut as texts", function()
    for _, row in ipairs {
        {"c", "GetFileName", "a.b/c"}, {"b", "GetFileName", "a/b.c"}, {"b.c", "GetFileName", "a/b.c", false},
        {".rc", "GetFileName", ".rc"}, {"a", "GetParentPath", "a/b/c", 2}, {"a", "GetParentPath", "a"},
        {"b/c", "GetRelativePath", "a", "a/b/c"}, {"", "GetRelativePath", "a", "a"}, {"a/b", "LowerNormalize", "A\\B"},
    } do
        test.Equal(PathUtil[row[2]](unpack(row, 3)), row[1], row[2] .. " " .. row[3])
    end
    test.Equal(PathUtil.GetRelativePath("x", "a/b"), nil)
end)

test("files are copied and moved, and a failed move loses nothing", function()
    for _, name in ipairs {"a.txt", "plain", "sub/b.txt"} do
        PathUtil.AssureFileDirectory(data .. "/from/" .. name)
        File.WriteAllText(data .. "/from/" .. name, name)
    end
    local function list(folder)
        local names = PathUtil.GetFiles(data .. folder, "*", ALL):ToTable()
        for i, name in ipairs(names) do names[i] = PathUtil.GetRelativePath(data .. folder, name) end
        return names
    end
    PathUtil.CopyFiles(data .. "/from/", data .. "/copy")
    test.Equal(list "/copy", {"a.txt", "plain", "sub/b.txt"})
    PathUtil.MoveFiles(data .. "/from/", data .. "/moved", "*.txt", ALL, function(path) return not path:find "sub/b" end)
    test.Equal({list "/moved", list "/from", test.Logged("移动跳过了目录")}, {{"a.txt"}, {"plain", "sub/b.txt"}, 1})

    local source, target = data .. "/from/plain", data .. "/moved/a.txt"
    test.Raises("cannot move", PathUtil.MoveFile, data .. "/none", target)
    test.Raises("File exists", PathUtil.CopyFile, source, target, false)
    test.Raises("Not a directory", PathUtil.CopyFiles, data .. "/copy", target)
    PathUtil.MoveFile(source, target, false)
    test.Equal({File.ReadAllText(target), File.Exists(source)}, {"a.txt", true})

    PathUtil.DeleteTemp(data .. "/copy")
    PathUtil.CheckAndCreateDirectory(data .. "/from", true)
    test.Equal({Stdlib.IO.Directory.Exists(data .. "/copy"), PathUtil.GetFiles(data .. "/from", "*", TOP).Length}, {false, 0})
end)

test("a persistent text comes before the packaged one", function()
    local manager, result = ResourceManager.Instance, ResourceManager.ReadResult.New()
    local function read(name)
        Routine.Wait(manager:ReadTextFromPersistOrStreamingAsset(name, result))
        return {result.text, result.isStreamingAsset, manager:ReadTextFromPersistOrStreamingAssetSync(name)}
    end
    test.Equal(read "Bundle/c.txt", {"c", true, "c"})
    File.WriteAllText(data .. "/Bundle/c.txt", "patched")
    test.Equal(read "Bundle/c.txt", {"patched", false, "patched"})
    test.Equal(read "none", {"patched", false, ""})
end)

test("the mini client's state follows its file", function()
    for text, state in pairs {[""] = {4, false}, ['{"state": 2, "expand": 1}'] = {3, true}, ['{"state": 0, "expand": 1}'] = {0, false},
                              ['{"state": -5, "expand": 0}'] = {-5, false}, ['{"state": 1}'] = {1, false}, ["[]"] = {-1, false}} do
        File.WriteAllText(data .. "/mini_client.json", text)
        MiniClientUtil.Dispose()
        test.Equal({MiniClientUtil.ClientMiniState, MiniClientUtil.GetHasDownloadExpansiveFiles()}, state, text)
    end
end)

test("the assets scrambler picks its form by the argument", function()
    local text = ("héllo 世界"):rep(20)
    local scrambled = PCAssetsEncryption.Encrypt(text)
    test.Equal(PCAssetsEncryption.Decrypt(scrambled), text)
    test.Equal(PCAssetsEncryption.Decrypt(Stdlib.IO.Stream.New(scrambled)):ReadToEnd():AsString(), text)
    local bytes = Stdlib.Convert.FromBase64String(scrambled)
    assert(rawequal(PCAssetsEncryption.Decrypt(bytes), bytes))
    test.Equal(bytes:AsString(), text)
    test.Raises("Base64", PCAssetsEncryption.Decrypt, "!")
    test.Raises("invalid arguments to method: PCAssetsEncryption.Decrypt", PCAssetsEncryption.Decrypt, 1)
end)

test("the activity was put into full-screen mode", function()
    assert(Engine.Phone.ReceivedCalls():Contains("android.view.View.setSystemUiVisibility(4102)"))
end)
