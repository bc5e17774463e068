/*
 * Keeps classes in a map by name, in a second map by script name, and in a list by order of
 * adding. A lookup tries the added names first, so a class added later takes a name over from a
 * script name. The map of added names holds views, so a class's name text must live as long as the
 * program.
 */
#include "engine/scene/ClassRegistry.h"

#include <map>

#include "base/Error.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

auto& Classes() {
    static std::map<std::string_view, const ObjectClass*> classes = {{"Transform", &ClassOf<Transform>()}};
    return classes;
}

/// The names that scripts know classes by, which give way to those that classes are added under.
auto& ScriptNames() {
    static std::map<std::string, const ObjectClass*, std::less<>> names;
    return names;
}

std::vector<const ObjectClass*>& InOrder() {
    static std::vector<const ObjectClass*> classes = {&ClassOf<Transform>()};
    return classes;
}

}  // namespace

void ClassRegistry::Add(const ObjectClass& type) {
    const auto [entry, added] = Classes().emplace(type.name, &type);
    // Adding the same class twice does nothing: the entry already points to it, and the list must
    // not get it again.
    if (entry->second != &type) throw Error("two classes are named {0}", type.name);
    if (added) InOrder().push_back(&type);
}

void ClassRegistry::AddName(std::string_view name, const ObjectClass& type) {
    if (Find(type.name) == &type) ScriptNames().emplace(name, &type);
}

const ObjectClass* ClassRegistry::Find(std::string_view name) {
    if (const auto entry = Classes().find(name); entry != Classes().end()) return entry->second;
    const auto entry = ScriptNames().find(name);
    return entry == ScriptNames().end() ? nullptr : entry->second;
}

const std::vector<const ObjectClass*>& ClassRegistry::All() {
    return InOrder();
}

}  // namespace gamehost
