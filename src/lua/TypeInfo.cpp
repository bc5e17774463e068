#include "lua/TypeInfo.h"

#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Object.h"

namespace gamehost::lua {
namespace {

std::set<std::string, std::less<>> names;
std::unordered_map<std::type_index, const TypeInfo*> published;
std::unordered_map<const ObjectClass*, const TypeInfo*> nearest;

}  // namespace

bool TypeInfo::DerivesFrom(const TypeInfo& ancestor) const {
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &ancestor) return true;
    return false;
}

void TypeInfo::Publish(std::string_view scriptName, const std::type_info& type) {
    // Each script state declares the type again, by the same name.
    if (name == scriptName) return;
    name = *names.emplace(scriptName).first;
    // Templates may name a class as scripts do, by its path or by the last word of it.
    if (objectClass) {
        ClassRegistry::AddName(name, *objectClass);
        ClassRegistry::AddName(name.substr(name.rfind('.') + 1), *objectClass);
    }
    if (published.emplace(type, this).second) nearest.clear();
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const auto entry = published.find(type);
    return entry == published.end() ? nullptr : entry->second;
}

const TypeInfo& TypeInfo::Find(const Object& object) {
    const TypeInfo*& best = nearest[&object.Class()];
    if (!best) best = Find(typeid(object));
    if (best) return *best;

    best = &typeInfo<Object>;
    for (const auto& [key, type] : published)
        if (type->objectClass && type->objectClass->includes(object) && type->DerivesFrom(*best)) best = type;
    return *best;
}

const TypeInfo* TypeInfo::Find(const ObjectClass& wanted) {
    for (const auto& [key, type] : published)
        if (type->objectClass == &wanted) return type;
    return nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view scriptName) {
    for (const auto& [key, type] : published)
        if (type->name == scriptName) return type;
    return nullptr;
}

}  // namespace gamehost::lua
