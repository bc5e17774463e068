#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "base/Enum.h"
#include "engine/scene/ObjectClass.h"

namespace gamehost::lua {

/// What the process knows of a C++ type that crosses into scripts. Empty until the type is first declared; an
/// object of such a type reaches scripts as an opaque value that can be passed back.
struct TypeInfo {
    struct Dynamic {
        const std::type_info* type;
        void* object;
    };

    /// As scripts reach it, such as "Engine.UI.Image".
    std::string_view name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    /// For engine objects.
    const ObjectClass* objectClass = nullptr;
    /// For other polymorphic classes: the most derived object.
    Dynamic (*toDynamic)(void*) = nullptr;
    /// For enumerations.
    std::span<const EnumEntry> entries;
    /// Whether a copy in a userdata has a destructor to run.
    bool needsFinalizer = true;

    std::string_view DisplayName() const { return name.empty() ? "host object" : name; }
    bool DerivesFrom(const TypeInfo& ancestor) const;

    /// Gives the type its name, and makes it one that objects are looked up by.
    void Publish(std::string_view scriptName, const std::type_info& type);
    /// The declared class of a plain object's run-time type, or null.
    static const TypeInfo* Find(const std::type_info& type);
    /// The most derived declared class that includes the object.
    static const TypeInfo& Find(const Object& object);
    static const TypeInfo* Find(const ObjectClass& type);
    static const TypeInfo* Find(std::string_view scriptName);
};

/// `T` may be incomplete.
template <class T>
inline constinit TypeInfo typeInfo;

}  // namespace gamehost::lua
