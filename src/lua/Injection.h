#pragma once

#include "lua/Reference.h"

namespace gamehost::lua {

/// How a script function takes the place of a host method.
enum class InjectionMode {
    /// It is called instead, with the same arguments, and its results are the method's.
    Replace,
    /// It is called with the arguments, then the host method, whose results count.
    Before,
    /// The host method is called, then the function with the arguments; the method's results count.
    After,
};

/// Puts script functions in place of the methods that a class table declares, for every object of the class and
/// of classes derived from it, and puts the methods back. Main thread only.
class Injection {
public:
    /// Injecting again replaces the earlier function. Throws when the class table declares no such method.
    static void Inject(const Table& classTable, const std::string& method, const Function& function,
                       InjectionMode mode);
    /// False when nothing was injected there.
    static bool Restore(const Table& classTable, const std::string& method);
    static bool IsInjected(const Table& classTable, const std::string& method);
};

}  // namespace gamehost::lua
