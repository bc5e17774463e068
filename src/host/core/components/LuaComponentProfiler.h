#pragma once

#include <string_view>

// Places where a profiler of script components can be hooked in. They do nothing.

namespace gamehost {

class Object;

struct LuaComponentProfiler {
    void Begin(std::string_view /*name*/) {}
    bool End(std::string_view /*name*/) { return true; }
    void Stop() {}
};

struct LuaComponentMemoryProfiler {
    void Track(const Object& /*obj*/) {}
    void CheckMemory() {}
};

}  // namespace gamehost
