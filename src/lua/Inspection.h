#pragma once

#include "lua/Reference.h"

namespace gamehost::lua {

/// One member of a host object or class, or one field of a table, with its value as `tostring` gives it.
struct InspectedMember {
    std::string Name;
    /// "method", "variable", "constant", "callback constructor", "class", "static library", "enumeration",
    /// "table", or for a table's field the script type of its value.
    std::string Kind;
    std::string Value;
};

/// What scripts can see of one value: a host object's members along its bases, the members of a class table, or
/// the fields of a plain table, each list sorted by name.
struct Inspection {
    /// The class's script path, or the value as text.
    std::string Subject;
    /// "object", "class", "static library", "enumeration", "table", or the script type of any other value.
    std::string Kind;
    std::vector<std::shared_ptr<InspectedMember>> Entries;

    /// The subject and kind, then a line "name (kind) = value" for each entry.
    std::string ToString() const;
};

/// Reads values through the scripts' own indexing, so a getter that fails is listed with its error as its value.
/// Main thread only.
class Inspector {
public:
    static std::shared_ptr<Inspection> Inspect(const Value& value);
    /// `Inspect(value):ToString()`.
    static std::string Describe(const Value& value);
};

}  // namespace gamehost::lua
