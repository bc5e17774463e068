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

}  // namespace

void ClassRegistry::Add(const ObjectClass& type) {
    if (Classes().emplace(type.name, &type).first->second != &type)
        throw Error("two classes are named {0}", type.name);
}

const ObjectClass* ClassRegistry::Find(std::string_view name) {
    const auto entry = Classes().find(name);
    return entry == Classes().end() ? nullptr : entry->second;
}

}  // namespace gamehost
