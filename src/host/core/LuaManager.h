#pragma once

#include <map>

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"
#include "lua/Reference.h"

namespace gamehost {

class LuaLoader;
class LuaLooper;

/// The script host: it owns the one interpreter and is the host's door into the scripts. A script's error reaches
/// the caller as `ScriptError`. A closed host is never opened again; a reboot adds a new one.
class LuaManager : public Behaviour {
public:
    using LuaLoadingCallback = Callback<struct LuaLoadingKind, void(OptionalText)>;

    struct AndroidHelper {
        static OptionalText GetArchitecture();
    };

    // Filled by the wiring.
    /// Declares everything that scripts can see.
    static inline std::function<void(lua::State&)> BindStep;
    /// Makes the layers above drop what they hold of the closing state.
    static inline Action<> CloseStep;

    /// Empty once the host has closed.
    static Handle<LuaManager> Instance() { return s_instance; }

    /// Runs the boot file and its "Main", and starts the beats.
    Routine BootLua(OptionalText bootScript);

    /// Throws once the host has closed.
    lua::State& State() const;

    template <class T = void>
    T DoFile(const std::string& filename) const {
        return State().LoadFile(filename).template Call<T>();
    }
    template <class T = void>
    T DoString(std::string_view chunk, std::string_view chunkName) const {
        return State().LoadString(chunk, chunkName).template Call<T>();
    }
    /// The file, compiled once for this state: each call runs it anew. A hot fix or a changed file on disk
    /// compiles it again, and so does `again`.
    lua::Function CompiledFile(const std::string& filename, bool again = false);
    /// Does nothing, beyond a log line, when the dotted name leads to no function.
    void CallFunction(std::string_view funcName, const std::vector<lua::Value>& args = {}) const;
    bool HasFunction(std::string_view funcName) const;
    [[noreturn]] void LuaError(std::string_view fmt, const std::vector<lua::Value>& args) const;
    void LuaGC() const;

    void SetHotfix(std::string_view path, std::string_view code) const;
    /// Reports the time spent reading scripts; from bundles, no script can be read afterwards.
    void UnloadLuaBundles() const;
    static bool IsX64();

    void AttachProfiler();
    void DetachProfiler();
    bool IsProfiling() const { return static_cast<bool>(m_profiler); }

    /// Calls the scripts' quit functions, whose errors leave the host open, and closes the state.
    void Close();
    /// As `Close`, but an error of a quit function is only logged.
    void OnDestroy() override;

    OptionalText BootScript;
    /// Whether the start step has ended; "Main" may be yet to come.
    bool Started = false;
    /// Whether the game's boot file and its "Main" have run here, and so its scripts can be found. The updater's
    /// boot does not count: its state is its own.
    bool GameBooted = false;

    // For scripts; the host neither reads nor raises them.
    std::shared_ptr<std::map<std::string, bool>> LoadFile;
    LuaLoadingCallback LuaLoadingEvent;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Start()); }
    Routine Start();

    void InitLuaPath() const;
    void InitLuaBundle();
    void StartMain() const;
    void StartLooper();

    lua::Function FindFunction(std::string_view funcName) const;
    void CloseState();

    struct Compiled {
        std::string edition;
        lua::Function chunk;
    };

    static inline Handle<LuaManager> s_instance;
    std::shared_ptr<lua::State> m_lua;
    std::shared_ptr<LuaLoader> m_loader;
    Handle<LuaLooper> m_loop;
    lua::Table m_profiler;
    std::map<std::string, Compiled, std::less<>> m_compiled;
    bool m_closing = false;
};

}  // namespace gamehost
