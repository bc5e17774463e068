#pragma once

#include <string>

#include "lua/Declarations.h"

namespace gamehost {

/// The reference of all that scripts see, in Markdown: modules, classes, members with their types, enumerations
/// and callback constructors, in the order of their names, so that it changes only when a declaration does.
class ApiReference {
public:
    /// Declares everything in a state of its own, and writes that.
    static std::string Write();
    static std::string Write(const lua::Declarations& declarations);
};

}  // namespace gamehost
