local test = require "Scenario"
local Manager, Object, Routine = PResourceManager, Engine.Object, Engine.Routine
local NOTE, OTHER, HERO = "Assets/Data/Note.txt", "Assets/Data/Other.txt", "Assets/Hero/Hero.prefab"
local LEAF, CARD = "Assets/Deep/Leaf.txt", "Assets/Card/Card.prefab"
test.allowUncaught = true

local function restart()
    Manager.Shutdown()
    Routine.Wait(Manager.Init())
end

local function sweep()
    Routine.WaitSeconds(Manager.CheckRefInterval + 0.1)
end

local function case(name, body)
    test(name, function()
        restart()
        body()
    end)
end

local function listener(heard, name)
    return function(ok, asset) heard[#heard + 1] = name .. (ok and asset and "+" or "-") end
end

case("scripts come from bundles, and the manifest answers for them and for assets", function()
    test.Equal({require "ui.bag", require "extra", test.Logged("加载lua文件失败")}, {"bag", "third", 2})
    Routine.Wait(Manager.ReadManifest())
    test.Equal(Manager.GetLuaFiles("ui"):ToTable(), {"ui/bag", "ui/shop"})
    test.Equal({Manager.GetLuaFiles("none").Length, test.Logged("cannot GetLuaFiles(none)")}, {0, 1})

    local bundle, needs = Manager.GetAssetBundleName(HERO:upper()), {}
    for i, index in ipairs(Manager.GetBundleDependencies(bundle):ToTable()) do needs[i] = Manager.GetBundleNameByIdx(index) end
    test.Equal({bundle, needs}, {"Assets/Hero.bundle", {"Assets/Data.bundle", "Assets/Deep.bundle"}})
    test.Equal({Manager.GetBundlePath(bundle), Manager.GetBundlePath("lua.bundle")}, {"Bundle/" .. bundle, "Lua64/lua.bundle"})
    assert(not Manager.GetBundleNameByIdx(-1) and not Manager.GetBundleNameByIdx(1000))
    assert(Manager.IsAssetExist(NOTE:lower(), true) and not Manager.IsAssetExist("none") and not Manager.IsAssetExist("none", true))
end)

case("loads share a request, and its assets die with the bundle at the sweep", function()
    local first, second = Manager.LoadAsset(NOTE), Manager.LoadAsset(NOTE:lower())
    local note = first.asset
    test.Equal({first == second, first:Dump(), note.Text, note.Name}, {true, "2,", "hello", "Note"})
    Manager.UnloadAsset(NOTE:lower())
    Manager.UnloadAsset(first)
    sweep()
    assert(Object.IsAlive(note))
    Manager.UnloadAsset(NOTE)
    sweep()
    assert(not Object.IsAlive(note) and not first.asset)
end)

case("an instance holds its template and every bundle that it needs", function()
    local parent = Engine.SceneObject.New("parent")
    local hero = Manager.LoadObject(HERO, parent.Transform)
    assert(hero.Transform.Parent == parent.Transform)
    local request = Manager.LoadAsset(LEAF)
    local leaf = request.asset
    request:Release()
    sweep()
    assert(Object.IsAlive(leaf))
    Manager.DumpAsset()
    local dump = Stdlib.IO.File.ReadAllText(
        PathUtil.GetFiles(Engine.Application.PersistentDataPath, "assets_dump_*", Stdlib.IO.SearchOption.TopDirectoryOnly)[0])
    test.Contains(dump, HERO .. ", 1,Hero")
    Object.Destroy(hero)
    sweep()
    assert(not Object.IsAlive(leaf))
end)

case("a copy holds what its source holds, and so does a copy of a part", function()
    local card = Manager.LoadObject(CARD)
    local copies = {Object.Instantiate(card), Object.Instantiate(card.Transform:Find("Face").SceneObject)}
    Object.Destroy(card)
    sweep()
    local sprite
    for i, copy in ipairs(copies) do
        sprite = copy:GetComponentInChildren(Engine.SpriteRenderer).Sprite
        test.Equal(sprite and sprite.Texture:GetPixel(0, 0), Engine.Color.Red, i)
    end
    for _, copy in ipairs(copies) do Object.Destroy(copy) end
    sweep()
    assert(not Object.IsAlive(sprite))
end)

case("without a holder a blocking load keeps its asset, and an asynchronous one does not", function()
    local kept, dropped = Manager.LoadObject(LEAF), nil
    Manager.LoadObjectAsync(NOTE, function(_, asset) dropped = asset end)
    test.WaitUntil(function() return dropped end)
    sweep()
    test.Equal({Object.IsAlive(kept), Object.IsAlive(dropped), test.Logged("refObj is null")}, {true, false, 2})
    Manager.DequireAsset(LEAF, kept)
    sweep()
    assert(not Object.IsAlive(kept))
end)

case("callbacks come in order from the tick, at once when loaded, or a tick later when asked", function()
    local heard = {}
    local request = Manager.LoadAssetAsync(HERO, listener(heard, "a"))
    Manager.LoadAssetAsync(HERO, listener(heard, "b"))
    test.Equal({request.IsDone, request.Progress, request:IsAsync(), request:Dump()}, {false, 0, true, "2,"})
    test.WaitUntil(function() return #heard > 0 end)
    Manager.LoadAssetAsync(HERO, listener(heard, "late"), nil, true)
    Manager.LoadAssetAsync(HERO, listener(heard, "now"))
    assert(not Manager.LoadAssetAsync("none", listener(heard, "unknown"), nil, true))
    test.Frames(1)
    test.Equal(heard, {"a+", "b+", "now+", "unknown-", "late+"})
end)

case("a blocking load finishes a running one, at whichever stage", function()
    for frames = 0, 3 do
        restart()
        local heard = {}
        local request = Manager.LoadAssetAsync(HERO, listener(heard, "a"))
        test.Frames(frames)
        assert(Manager.LoadAsset(HERO) == request and request.IsDone and request.asset)
        test.Frames(1)
        test.Equal(heard, {"a+"}, frames)
    end
end)

case("a callback that throws skips the later ones, which still give their references back", function()
    local heard = {}
    local request = Manager.LoadAssetAsync(NOTE, function() error("broken callback") end)
    Manager.LoadObjectAsync(NOTE, listener(heard, "skipped"))
    test.WaitUntil(function() return test.Logged("加载回调异常") == 1 end)
    test.Equal({heard, request:Dump()}, {{}, "1,"})

    Manager.LoadAssetAsync(NOTE, function() error("broken callback") end, nil, true)
    Manager.LoadAssetAsync(NOTE, listener(heard, "delayed"), nil, true)
    test.Frames(1)
    test.Equal({heard, test.Logged("业务回调异常")}, {{"delayed+"}, 1})
end)

case("the tick survives a callback that ticks or shuts down", function()
    local heard = {}
    Manager.LoadAssetAsync(NOTE, function() Manager.Update() end)
    Manager.LoadAssetAsync(NOTE, listener(heard, "after the tick"))
    Manager.LoadAssetAsync(NOTE, function() Manager.Shutdown() end)
    Manager.LoadAssetAsync(OTHER, listener(heard, "after the shutdown"))
    test.Frames(10)
    test.Equal({heard, Manager.Inited}, {{"after the tick+"}, false})
end)

case("bad assets are logged with their reason and give nothing", function()
    for path, reason in pairs {["Assets/Broken/Bad.prefab"] = 'unknown class "NoSuchClass"', ["Assets/Broken/A.asset"] = "circular reference"} do
        assert(not Manager.LoadObject(path))
        test.Equal({test.Logged(reason), test.Logged("asset(" .. path .. ") load failed")}, {1, 1}, path)
    end
    local request = Manager.LoadAssetAsync(NOTE, nil, Engine.SceneObject)
    test.WaitUntil(function() return request.IsDone end)
    test.Equal(request.Error, "LoadAssetAsync asset:" .. NOTE .. " is not in bundle:Assets/Data.bundle")
    test.Equal(Manager.LoadBundle("none").Error, "none LoadFromFile failed")
    test.Equal(Manager.LoadBundleAsync("nothing").Error, "BundleRequestAsync:nothing handle is null.")
    test.Equal(test.Logged("[微端][新]bundle 【Bundle/none】 not exist in streaming"), 1)

    local told
    IGNORE_I18N_ERROR_MGR = {log_error_if_not_ignore = print, log_error_if_not_ignore2 = function(path) told = path end}
    assert(not Manager.LoadAsset("missing") and told == "missing")
    IGNORE_I18N_ERROR_MGR = nil
end)

case("a manifest that is damaged fails, and one with a bad index fails that load", function()
    local file = Engine.Application.PersistentDataPath .. "/assets_manifest.json"
    for _, text in ipairs {"", "{", "[]", '{"Assets": {}}', '{"Assets": {"a": "0"}, "Bundles": []}', '{"Assets": {}, "Bundles": [{}]}'} do
        Stdlib.IO.File.WriteAllText(file, text)
        Routine.Wait(Manager.ReadManifest())
        test.Equal({Manager.Inited, Manager.IsAssetExist(NOTE)}, {false, true}, text)
    end
    Stdlib.IO.File.WriteAllText(file, '{"Assets": {"a": 7, "b": 0}, "Bundles": [{"name": "x", "deps": [-1]}]}')
    restart()
    assert(Manager.Inited and not Manager.LoadAsset("a") and not Manager.LoadAssetAsync("b"))
    test.Equal(test.Logged("bad bundle index"), 2)
    os.remove(file)
end)
