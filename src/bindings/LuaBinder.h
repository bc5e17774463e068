#pragma once

namespace gamehost {

namespace lua {
class State;
}

class LuaBinder {
public:
    /// Declares every script-visible class and callback type in a new state. Runs no script.
    static void Bind(lua::State& state);
    /// Only the declarations, and without a word in the log: for tools that need to know the types.
    static void Declare(lua::State& state);
};

}  // namespace gamehost
