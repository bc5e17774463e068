#pragma once

#include <string>

#include "bindings/BindingComments.h"
#include "lua/Declarations.h"

namespace gamehost {

/// The reference of all that scripts see, in Markdown: modules, classes, members with their types and what they
/// do, enumerations and callback constructors, in the order of their names, so that it changes only when a
/// declaration or its comment does.
class ApiReference {
public:
    /// Declares everything in a state of its own, and writes that with the comments of the sources under `root`.
    /// `problems` gets a line for each member whose comment is missing or names its parameters wrongly.
    static std::string Write(const std::filesystem::path& root, std::vector<std::string>& problems);
    /// Without comments when `comments` is null.
    static std::string Write(const lua::Declarations& declarations, BindingComments* comments,
                             std::vector<std::string>& problems);
};

}  // namespace gamehost
