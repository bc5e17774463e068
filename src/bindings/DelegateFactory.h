#pragma once

#include "lua/Module.h"

namespace gamehost {

/// The registry of the callback types that scripts may hand functions to.
class DelegateFactory {
public:
    /// Gives every type its adapters. Running it again changes nothing.
    static void Init();
    static int Count();
    /// Declares each type's script-side constructor under the type's name.
    static void BindConstructors(const lua::Module& globals);

    // Both throw for a type that is not registered, and give its do-nothing callback for an empty function.
    static CallbackChain CreateDelegate(const lua::CallbackType& type, lua::Function func);
    static CallbackChain CreateDelegate(const lua::CallbackType& type, lua::Function func, lua::Table self);

    /// Without the first entry that calls the function, with or without a self table.
    static CallbackChain RemoveDelegate(const CallbackChain& callback, const lua::Function& func);
    /// Without the first entry that is the script's `removed`; any other callback is removed the ordinary way.
    static CallbackChain RemoveDelegate(CallbackChain callback, const CallbackChain& removed);
};

}  // namespace gamehost
