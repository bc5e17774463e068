#pragma once

#include "base/Callback.h"
#include "lua/Reference.h"

namespace gamehost::lua {

/// Low-level access to the running interpreter for scripts that manage it: texts to run, globals by path, the
/// collector and a debug hook. Main thread only.
class ScriptState {
public:
    /// Gets the thread that was interrupted, as a pointer, and a table that describes where: `event` ("call",
    /// "return", "tail return", "line" or "count"), `name`, `source`, `short_src`, `what`, `currentline` and
    /// `linedefined`.
    using HookFunction = Callback<struct HookFunctionKind, void(void*, Table)>;

    /// Its first result. A text that does not compile, or that fails, raises its error.
    static Value DoString(const std::string& text, const std::string& chunkName);
    /// Nil when a step of the path is missing or holds no table.
    static Value GetGlobal(const std::string& path);
    /// Makes the tables that the path needs; a step that holds anything else is an error.
    static void SetGlobal(const std::string& path, const Value& value);
    static void CollectGarbage();
    /// In bytes.
    static double MemoryInUse();

    /// `mask` holds "c" for calls, "r" for returns and "l" for lines; a `count` above 0 adds a call every that
    /// many instructions. An empty hook, or neither, removes it. Hooks do not nest. A hook that raises an error is
    /// removed, and the error stops the script that it interrupted.
    static void SetHook(HookFunction hook, const std::string& mask, int count);
    static bool HasHook() { return static_cast<bool>(s_hook); }

private:
    static void OnHook(lua_State* L, lua_Debug* record);

    static inline HookFunction s_hook;
};

}  // namespace gamehost::lua
