local test, p = require "Scenario", require "Primitives"
local read, write = p.read, p.write
local manager = UpdateManager.Instance
local signature = io.open(os.getenv("SIGNATURE"), "rb"):read("*a")
local hasKey = os.getenv("GAMEHOST_UPDATE_PUBLIC_KEY") ~= nil

local function calls(part)
    local all, count = Engine.Phone.ReceivedCalls(), 0
    for i = 0, all.Length - 1 do count = count + (all[i]:find(part, 1, true) and 1 or 0) end
    return count
end

local function put(name, content)
    write(name, content)
    write(name .. ".sig", signature)
end

test("only a signed package reaches the installer", function()
    write("bare.apk", "signed code")
    put("forged.apk", "forged code")
    put("good.apk", "signed code")
    for _, name in ipairs {"missing", "bare", "forged"} do assert(not manager:InstallAPK(p.data .. "/" .. name .. ".apk")) end
    test.Equal({test.Logged("Error Install APK:"), calls("installApk")}, {3, 0})
    test.Equal({manager:InstallAPK(p.data .. "/good.apk"), calls("good.apk")}, {hasKey, hasKey and 1 or 0})
end)

test("only a signed library is staged", function()
    local source, staged = "patch/lib/arm64-v8a/libgamehost.so", "patch/libgamehost.so.new"
    manager:PatchAndroidHotUpdate()
    for _, place in ipairs {source, staged} do
        put(place, "forged code")
        manager:PatchAndroidHotUpdate()
        test.Equal({manager.NeedRestart, calls("use_data_dir"), read(source), read(staged)}, {false, 0}, place)
    end

    put(source, "signed code")
    write("code_cache/stale", "x")
    manager:PatchAndroidHotUpdate()
    test.Equal({manager.NeedRestart, read(source), read(staged), read("code_cache/stale"), calls("/patch, )")},
               hasKey and {true, nil, "signed code", nil, 1} or {false, nil, nil, "x", 0})
end)

test("a restart goes to the phone", function()
    manager:RestartApp()
    test.Equal({calls("Bootstrap.RestartApp(3000)"), UpdateManager.is_crash_before()}, {1, false})
end)
