/*
 * Owns the life of the script state, from creation through boot to close. `OnCreate` makes the
 * loader and the state, `BootLua` sets up the search places, runs the start-up script, the boot
 * file and "Main", and then attaches the looper that drives the beats. Calls into scripts go
 * through `State`, which throws once the state is gone. `Close` and `OnDestroy` differ in how they
 * treat errors of the quit functions, but both end in `CloseState`, which lets go of what uses the
 * state before closing it.
 */
#include "host/core/LuaManager.h"

#include "base/ScopeExit.h"
#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/device/Java.h"
#include "host/core/BootDisplay.h"
#include "host/core/ClientAPI.h"
#include "host/core/EventManager.h"
#include "host/core/Log.h"
#include "host/core/LuaConst.h"
#include "host/core/LuaLoader.h"
#include "host/core/LuaLooper.h"

namespace gamehost {
namespace {

// Called in this order while the state is still open. A name that leads to no function is passed
// over with a log line.
constexpr std::string_view kQuitFunctions[] = {"BUG_REPORT_MGR.on_lua_quit", "ANALYTICS_MGR.on_lua_quit"};

}  // namespace

OptionalText LuaManager::AndroidHelper::GetArchitecture() {
    return JavaClass("java.lang.System").Call<OptionalText>("getProperty", "os.arch");
}

void LuaManager::OnCreate() {
    s_instance = this;
    m_loader = std::make_shared<LuaLoader>();
    // Both callbacks hold the shared loader, so it lives as long as the state can ask for a
    // script.
    m_lua = lua::State::Create(
        {std::bind_front(&LuaLoader::ReadFile, m_loader), std::bind_front(&LuaLoader::DescribeSearch, m_loader)});
    LuaConst::openLuaSocket = true;
    // Must come before the first script, which would otherwise run without the host's
    // declarations.
    BindStep(*m_lua);
    m_lua->LoadBuiltin("Runtime/Waiting.lua").Call(this);
}

Routine LuaManager::Start() {
    LuaLoader::stopWatch.Reset();
    // Without a boot script the host only marks itself started, and a later `BootLua` call can
    // boot it.
    if (BootScript) co_await BootLua(BootScript);
    Started = true;
}

// The boot

Routine LuaManager::BootLua(OptionalText bootScript) {
    try {
        ClientAPI::LogClientTime(Format("BootLua : {0}", bootScript));
        BootScript = bootScript;
        InitLuaPath();
        ClientAPI::LogClientTime(Format("InitLuaBundle : {0}", bootScript));
        // Must come before the first bundle read below, since it settles the folder that asset
        // paths are built from.
        InitLuaBundle();
        ClientAPI::LogClientTime(Format("finsh init LuaBundle : {0}", bootScript));
        BootDisplay::SetProgress(0.7f);
        BootDisplay::SetLoadingText("正在进入世界...");
        // Lets the current frame end, so that the progress and text set above can show before the
        // scripts take over the thread.
        co_await EndOfFrame{};

        // The order matters: the start-up script has to run before the looper looks up the beat
        // functions, and the looper comes last so that no beat is raised before "Main" has
        // returned.
        DoFile("Runtime/Start.lua");
        StartMain();
        StartLooper();
    } catch (const std::exception&) {
        // The mark is set first, and the error still reaches whoever started the boot.
        Application::MarkBootFailed();
        throw;
    }
}

void LuaManager::InitLuaPath() const {
    if (m_loader->beZip) {
        m_loader->AddSearchBundlePath("Base");
        m_loader->AddSearchBundlePath("3rd");
        return;
    }
    const std::string scripts = Folders::Content / "Lua";
    // The first pattern with a matching file wins, so the game's own scripts hide runtime scripts
    // of the same name.
    for (const auto& folder :
         {scripts, scripts + "/Base", scripts + "/3rd", LuaConst::bindRtDir(), LuaConst::luaDir()})
        m_loader->AddSearchPath(folder + "/?.lua");
}

void LuaManager::InitLuaBundle() {
    if (!m_loader->beZip) return;
    LoadFile = std::make_shared<std::map<std::string, bool>>();
    BootDisplay::SetLoadingText("正在准备突破...");
    const std::string_view folder = IsX64() ? "Lua64" : "Lua32";
    // A value that already ends in the right folder is kept, so a longer path survives a second
    // boot; the initial "Android" is replaced.
    if (!LuaConst::osDir.ends_with(folder)) LuaConst::osDir = folder;
    EngineLog::Warning("Lua dir = {0}", LuaConst::osDir);
}

void LuaManager::StartMain() const {
    Log::Info("Loading boot script {0}", BootScript);
    // An absent or empty boot script is no error: there is simply no "Main" to run.
    if (BootScript.value_or("").empty()) return;
    const std::string boot(*BootScript);
    // A game whose start lies in a file of another name learns where the host begins.
    if (!m_loader->ReadFile(boot)) {
        throw ScriptError("cannot open {0}: the host runs Lua/{0} and then calls its global function \"Main\"{1}",
                          boot, m_loader->DescribeSearch(boot));
    }
    DoFile(boot);
    // The boot file may have closed the host.
    if (!m_lua) return;
    const lua::Function main = FindFunction("Main");
    if (!main) throw ScriptError("{0} defines no global function \"Main\"", BootScript);
    main.Call();
}

void LuaManager::StartLooper() {
    // "Main" may have closed the host as well.
    if (!m_lua) return;
    // A second boot reuses the component and only looks the functions up again.
    if (!m_loop) m_loop = Owner().AddComponent<LuaLooper>();
    m_loop->Attach(*m_lua);
}

bool LuaManager::IsX64() {
    const OptionalText architecture = AndroidHelper::GetArchitecture();
    EngineLog::Warning("Android Arch = {0}", architecture);
    // "aarch64" and "x86_64" count as 64-bit, "armv7l" does not, and neither does an absent
    // property.
    return architecture && architecture->find("64") != std::string::npos;
}

// The door into the scripts

lua::State& LuaManager::State() const {
    if (!m_lua) throw Error("the script host is closed");
    return *m_lua;
}

lua::Function LuaManager::CompiledFile(const std::string& filename, bool again) {
    // Taken before the file is loaded: if the file changes in between, the stored edition is the
    // older one and the next call compiles again. It also throws when reading is forbidden, even
    // for a script that is already compiled.
    std::string edition = m_loader->Edition(filename);
    Compiled& compiled = m_compiled[filename];
    if (again || !compiled.chunk || compiled.edition != edition) {
        // If this throws, the edition is not updated, so the next call tries to compile again.
        compiled.chunk = State().LoadFile(filename);
        compiled.edition = std::move(edition);
    } else {
        // A run may have given its chunk globals of its own.
        compiled.chunk.SetEnvironment(State().Globals());
    }
    return compiled.chunk;
}

lua::Function LuaManager::FindFunction(std::string_view funcName) const {
    lua::Function function = State().FindFunction(funcName);
    if (!function) EngineLog::Info("Lua function {0} not found", funcName);
    return function;
}

void LuaManager::CallFunction(std::string_view funcName, const std::vector<lua::Value>& args) const {
    if (const lua::Function function = FindFunction(funcName)) function.Apply(args);
}

bool LuaManager::HasFunction(std::string_view funcName) const {
    return static_cast<bool>(FindFunction(funcName));
}

void LuaManager::LuaError(std::string_view fmt, const std::vector<lua::Value>& args) const {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const lua::Value& argument : args) texts.push_back(argument.ToString());
    throw ScriptError(FormatList(fmt, texts), CallStack(2));
}

void LuaManager::LuaGC() const {
    State().CollectGarbage();
}

void LuaManager::SetHotfix(std::string_view path, std::string_view code) const {
    m_loader->SetHotfix(path, code);
}

void LuaManager::UnloadLuaBundles() const {
    // From here on `CompiledFile` and `DoFile` fail for bundle scripts, so the scripts needed
    // later must be loaded by now. On disk, reading goes on.
    if (m_loader->beZip) m_loader->forbidRead = true;
    EngineLog::Warning("Read lua file cost time = {0}s",
                       static_cast<float>(LuaLoader::stopWatch.ElapsedMilliseconds()) / 1000);
}

void LuaManager::AttachProfiler() {
    if (m_profiler) return;
    m_profiler = State().Require("Engine.Profiler");
    // The table is passed as the first argument, as a script's colon call would do.
    m_profiler.Get<lua::Function>("start").Call(m_profiler);
}

void LuaManager::DetachProfiler() {
    if (!m_profiler) return;
    // The member is emptied first, so `IsProfiling` is false even if "stop" throws.
    const lua::Table profiler = std::exchange(m_profiler, {});
    profiler.Get<lua::Function>("stop").Call(profiler);
    if (const auto clear = profiler.Get<lua::Function>("clear")) clear.Call(profiler);
}

// The close

void LuaManager::Close() {
    // A quit function that calls `Close` itself returns here instead of starting the close again.
    if (!m_lua || m_closing) return;
    m_closing = true;
    // When a quit function throws, the state is not closed, and the reset flag lets `Close` be
    // tried again.
    const ScopeExit done([this] { m_closing = false; });
    for (const std::string_view name : kQuitFunctions) CallFunction(name);
    CloseState();
}

void LuaManager::OnDestroy() {
    // The flag stays set for good, so a quit function cannot start `Close` from here. If the
    // object is destroyed during `Close`, the quit functions are not run a second time.
    if (m_lua && !std::exchange(m_closing, true)) {
        // Each call has its own guard, so an error in the first does not keep the second from
        // running.
        for (const std::string_view name : kQuitFunctions) Guard([&] { CallFunction(name); });
    }
    CloseState();
}

void LuaManager::CloseState() {
    // The member is emptied first: a nested call finds nothing to close, and `State` throws for
    // anyone who still asks. The local pointer keeps the state alive until its `Close` below.
    const auto state = std::exchange(m_lua, nullptr);
    if (!state) return;
    // Beats, routines, the layers above, event handlers and compiled chunks go in turn while the
    // state is still open, since they may hold references into it.
    if (m_loop) m_loop->DestroyNow();
    StopAllRoutines();
    Guard([] { CloseStep(); });
    EventManager::Clear();
    m_compiled.clear();
    state->Close();
    // A reboot may already have put a newer host here, which must stay.
    if (s_instance.Get() == this) s_instance = nullptr;
}

}  // namespace gamehost
