#pragma once

struct lua_State;

namespace gamehost::lua {

/// Makes the modules that are written in C available to `require`. Leaves litter on the stack.
void OpenNativeModules(lua_State* L);

}  // namespace gamehost::lua
