#pragma once

#include "lua/Callbacks.h"

namespace gamehost {

struct CallbackRow {
    /// The dotted path of its script-side constructor.
    std::string_view name;
    const lua::CallbackType* type;
    void (*install)(std::string_view name);
};

/// Every callback type that scripts can make.
std::span<const CallbackRow> CallbackTypes();

}  // namespace gamehost
