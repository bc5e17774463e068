#pragma once

struct lua_State;

namespace gamehost::lua {

/// Sends what scripts write to `io.stdout` and `io.stderr`, and with `io.write` while the default output is
/// standard output, through the replaceable writers of `StandardStream`, as `print` goes. Other files are
/// untouched.
void RouteStandardFiles(lua_State* L);

}  // namespace gamehost::lua
