#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ObjectClass.h"

namespace gamehost {

/// The components and data assets that files can name, by their class names.
class ClassRegistry {
public:
    template <class... Classes>
    static void Add() {
        (Add(ClassOf<Classes>()), ...);
    }
    /// Throws when another class has the name.
    static void Add(const ObjectClass& type);
    /// One more name for a class that has been added: the one that scripts know it by. A class added under that
    /// name later, or a script name given before, keeps it; a class that has not been added gets none.
    static void AddName(std::string_view name, const ObjectClass& type);

    static const ObjectClass* Find(std::string_view name);
    /// In the order in which they were added.
    static const std::vector<const ObjectClass*>& All();
};

}  // namespace gamehost
