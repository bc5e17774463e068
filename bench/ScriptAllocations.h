#pragma once

#include "Bench.h"
#include "host/core/LuaManager.h"

namespace gamehost::bench {

/// The allocations of the host while `run` runs, and the bytes that the interpreter takes. The interpreter's
/// collector and compiler are stopped for good, since the compiler's traces count as its memory, too.
inline double ScriptAllocations(const auto& run) {
    lua_State* const L = LuaManager::Instance()->State().Running();
    const auto allocated = [L] {
        return static_cast<double>(Allocations()) + 1024.0 * lua_gc(L, LUA_GCCOUNT, 0) +
               lua_gc(L, LUA_GCCOUNTB, 0);
    };
    LuaManager::Instance()->DoString("jit.off() collectgarbage('stop')", "bench");
    const double before = allocated();
    run();
    return allocated() - before;
}

}  // namespace gamehost::bench
