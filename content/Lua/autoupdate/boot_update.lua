-- The built-in updater. A game replaces it with its own Lua/autoupdate/boot_update.lua; see docs/patching.md.
--
-- A patch is downloaded, checked and unpacked beside the installed version, which knows nothing of it. One rename
-- then makes it "HotUpdate/<version>". From there on there is only a way forward: the files in its folder
-- "Install" are moved into place, by this start or, after a kill, by the next, before any game script runs.
local Routine, StoredSettings = Engine.Routine, Engine.StoredSettings
local manager = UpdateManager.Instance

local TRIES = 3
local DATA = Engine.Application.PersistentDataPath
local VERSIONS, WORK = DATA .. "/HotUpdate", DATA .. "/Download/Update"

local function exists(path)
    local file = io.open(path)
    return file and file:close()
end

local function read(path)
    local file = io.open(path)
    if not file then return nil end
    local text = file:read("*a")
    file:close()
    return text
end

local function removeFolder(path)
    PathUtil.CheckAndCreateDirectory(path, true)
    os.remove(path)
end

-- Starts a primitive and gives what it calls back with.
local function await(start)
    local result
    start(function(...) result = {...} end)
    Routine.WaitUntil(function() return result end)
    return unpack(result)
end

local function showStep(text)
    Loading.SetLoadingText(text)
    Loading.SetProgress(0)
end

-- As the host reads it, so that the version installed is the one that starts. Nil unless the text ends in a line
-- of dotted numbers, which also makes it safe in a path.
local function versionIn(text)
    return UpdateManager.ReadVersion(text or "")
end

local function fetchText(url)
    local path = WORK .. "/fetched.txt"
    local ok, code = await(function(done) manager:UpdateFileAsync(url, path, done) end)
    if not ok then error(("cannot fetch %s (code %d)"):format(url, code), 0) end
    return read(path)
end

-- Can be broken off anywhere and run again. It needs no server, and frees more space than it takes.
local function finishInstalling()
    local folders = exists(VERSIONS) and PathUtil.GetDirectories(VERSIONS):ToTable() or {}
    for _, folder in ipairs(folders) do
        if exists(folder .. "/Install") then
            removeFolder(WORK)
            PathUtil.MoveFiles(folder .. "/Install", DATA)
            for _, other in ipairs(folders) do
                if other ~= folder then removeFolder(other) end
            end
            return removeFolder(folder .. "/Install")
        end
    end
end

local function download(url, archive)
    showStep("正在下载更新...")
    local ok, code
    for try = 1, TRIES do
        local query = try > 1 and "?download_retry=" .. try or ""
        ok, code = await(function(done)
            manager:DownloadPatchAsync(url .. query, archive, url .. ".md5" .. query, done, Loading.SetProgress)
        end)
        if ok then return end
        -- A short file is worth resuming; a damaged one is not.
        if code == -2 then os.remove(archive) end
    end
    error(("cannot download %s (code %d): %s"):format(url, code, manager:GetLastError()), 0)
end

local function install(url, version)
    -- Named by its MD5, so that what is resumed always belongs to this very archive.
    local unpacked = WORK .. "/" .. assert(fetchText(url .. ".md5"):match("^%x+$"), "the MD5 text is malformed")
    local archive = unpacked .. ".zip"
    download(url, archive)

    showStep("正在解压更新...")
    local ok = await(function(done) manager:StartDecompressInThread(archive, unpacked, done, Loading.SetProgress) end)
    local holds = ok and versionIn(read(unpacked .. "/Install/version.txt"))
    if holds ~= version then
        os.remove((archive:gsub("%.zip", ".tmp")))
        removeFolder(unpacked)
        error(ok and ("%s holds version %s, not %s"):format(url, holds or "none", version)
              or "cannot unpack version " .. version .. " from " .. url, 0)
    end

    PathUtil.CheckAndCreateDirectory(VERSIONS .. "/" .. version, true)
    assert(os.rename(unpacked, VERSIONS .. "/" .. version))
    finishInstalling()
    Engine.Debug.Log("Updated to version " .. version)
end

local function update()
    finishInstalling()
    local host = GameConst.DefaultPatchHost
    if (host or "") == "" then return end

    -- While the host knows no patch folder it never skips this script, so a half-done update is always noticed.
    StoredSettings.DeleteKey("download_patch_dir")
    StoredSettings.DeleteKey("download_version_new_url")

    local folder = (host:find("://", 1, true) and host or "http://" .. host):gsub("/+$", "")
    local remote = assert(versionIn(fetchText(folder .. "/android/version.txt")), "the server's version is malformed")
    local installed = versionIn(read(DATA .. "/version.txt")) or versionIn(StreamingAssetsHelper.Version()) or "0"
    if UpdateManager.CompareVersion(remote, installed) > 0 then
        install(("%s/android/%s.zip"):format(folder, remote), remote)
    end
    removeFolder(WORK)
    StoredSettings.SetString("download_patch_dir", folder)
end

function Main()
    Routine.Start(function()
        local ok, failure = pcall(update)
        if not ok then Engine.Debug.LogError("The update failed, so the installed version starts: " .. failure) end
        manager:BootGame()
    end)
end
