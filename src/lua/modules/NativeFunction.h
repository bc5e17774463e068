#pragma once

#include "lua/Member.h"

namespace gamehost::lua {

/// A C function of a native module whose body may throw.
template <lua_CFunction Body>
int NativeFunction(lua_State* L) {
    return Member::Guarded(L, State::Of(L), [L] { return Body(L); });
}

}  // namespace gamehost::lua
