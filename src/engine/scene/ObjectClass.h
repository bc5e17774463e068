#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace gamehost {

class Behaviour;
class Object;

/// A class of engine objects as a value, for code that learns the class at run time. There is one for each
/// class, so they compare by address.
struct ObjectClass {
    /// The C++ name without its namespaces.
    std::string name;
    /// Null for a class that cannot be made without arguments.
    Object* (*make)();
    /// Whether the object is of this class or of one derived from it.
    bool (*includes)(const Object&);
    /// Bits of `FrameStep`: the steps that the class overrides. The frame never visits the others.
    unsigned frameSteps;
    /// Each step that the class overrides in reach, as a plain call on an object of exactly this class, so that
    /// the frame can find it without reading the object; null for the others.
    std::array<void (*)(Object&), 3> steps;
};

enum class FrameStep { Physics, Frame, LateFrame };

/// `dynamic_cast<T*>(object)`, found once for each class of object on each thread: a `T` lies at the same place
/// in every object of one most-derived class, so the hot searches of components need not walk the class tree.
template <class T, class From>
T* ClassCast(From* object) {
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    // A few dozen classes meet each search; one that collides with another is found again.
    static thread_local std::array<Known, 64> known;
    if (!object) return nullptr;
    const std::type_info& type = typeid(*object);
    Known& entry = known[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % known.size()];
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    if (entry.type != &type) {
        T* found = dynamic_cast<T*>(object);
        entry = {&type, static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(found) - address), !!found};
        return found;
    }
    return entry.is ? reinterpret_cast<T*>(address + entry.offset) : nullptr;
}

namespace detail {

std::string PlainClassName(const std::type_info& type);

template <class T>
constexpr unsigned FrameStepsOf() {
    // An override has another pointer type than the public original, or is not accessible at all.
    using Inherited = void (Behaviour::*)();
    constexpr bool physics = requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
    constexpr bool frame = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
    constexpr bool lateFrame = requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; };
    return (physics ? 0 : 1) | (frame ? 0 : 2) | (lateFrame ? 0 : 4);
}

template <class T>
constexpr std::array<void (*)(Object&), 3> StepCallsOf() {
    using Inherited = void (Behaviour::*)();
    std::array<void (*)(Object&), 3> calls{};
    if constexpr (std::derived_from<T, Behaviour>) {
        // Qualified, so that each call is direct: the object's class is exactly `T`.
        if constexpr (requires { requires !std::same_as<decltype(&T::OnPhysicsStep), Inherited>; })
            calls[0] = [](Object& object) { static_cast<T&>(object).T::OnPhysicsStep(); };
        if constexpr (requires { requires !std::same_as<decltype(&T::OnFrame), Inherited>; })
            calls[1] = [](Object& object) { static_cast<T&>(object).T::OnFrame(); };
        if constexpr (requires { requires !std::same_as<decltype(&T::OnLateFrame), Inherited>; })
            calls[2] = [](Object& object) { static_cast<T&>(object).T::OnLateFrame(); };
    }
    return calls;
}

}  // namespace detail

template <class T>
const ObjectClass& ClassOf() {
    static const ObjectClass description{
        .name = detail::PlainClassName(typeid(T)),
        .make = []() -> Object* (*)() {
            if constexpr (std::default_initializable<T>) return []() -> Object* { return new T; };
            return nullptr;
        }(),
        .includes = [](const Object& object) { return ClassCast<const T>(&object) != nullptr; },
        .frameSteps = detail::FrameStepsOf<T>(),
        .steps = detail::StepCallsOf<T>(),
    };
    return description;
}

}  // namespace gamehost
