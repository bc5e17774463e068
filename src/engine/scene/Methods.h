#pragma once

#include <functional>
#include <string_view>
#include <variant>

#include "base/Error.h"
#include "base/Signature.h"
#include "engine/scene/Object.h"

namespace gamehost {

using MethodArgument = std::variant<std::monostate, bool, double, std::string, Handle<Object>>;

/// The methods of one object that can be called by name, by an event of a template or a message of the phone:
///
///     void Door::ListMethods(Methods& methods) {
///         Behaviour::ListMethods(methods);
///         methods("Open", [this](float seconds) { Open(seconds); });
///     }
///
/// A method takes nothing, or one boolean, number, `std::string`, `OptionalText` or handle. A name listed more
/// than once has several forms, and a call takes the first whose parameter fits the argument's kind.
class Methods {
public:
    /// Throws when it is given an argument that fits no form. Use it at once: it does not keep its object.
    using Method = std::function<void(const MethodArgument&)>;

    /// Empty when the object has no such method.
    static Method Find(Object& object, std::string_view name);

    /// Calls the method on every component that has it, of the active scene object with that name. A message
    /// that finds no receiver is logged and dropped.
    static void SendMessage(std::string_view objectName, std::string_view method, const OptionalText& text);

    template <class Callable>
    void operator()(std::string_view name, Callable callable) {
        if (name != m_wanted) return;
        using Parameters = typename Signature<Callable>::Parameters;
        m_forms.push_back({[callable](const MethodArgument& argument) { Call(callable, argument, Parameters()); },
                           [](const MethodArgument& argument) { return Fits(argument, Parameters()); }});
    }

private:
    struct Form {
        Method call;
        bool (*fits)(const MethodArgument&);
    };

    static void Call(const auto& callable, const MethodArgument&, TypeList<>) { callable(); }

    template <class Parameter>
    static void Call(const auto& callable, const MethodArgument& argument, TypeList<Parameter>) {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::derived_from<T, HandleBase>) {
            callable(T(dynamic_cast<decltype(T().Get())>(Expect<Handle<Object>>(argument).Get())));
        } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            callable(static_cast<T>(Expect<double>(argument)));
        } else if constexpr (std::same_as<T, OptionalText>) {
            callable(std::holds_alternative<std::monostate>(argument) ? T() : Expect<std::string>(argument));
        } else {
            callable(Expect<T>(argument));
        }
    }

    /// A form without a parameter takes whatever it is given.
    static bool Fits(const MethodArgument&, TypeList<>) { return true; }

    template <class Parameter>
    static bool Fits(const MethodArgument& argument, TypeList<Parameter>) {
        using T = std::remove_cvref_t<Parameter>;
        if constexpr (std::derived_from<T, HandleBase>) {
            return std::holds_alternative<Handle<Object>>(argument);
        } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            return std::holds_alternative<double>(argument);
        } else if constexpr (std::same_as<T, OptionalText>) {
            return std::holds_alternative<std::monostate>(argument) ||
                   std::holds_alternative<std::string>(argument);
        } else {
            return std::holds_alternative<T>(argument);
        }
    }

    template <class T>
    static const T& Expect(const MethodArgument& argument) {
        if (const T* value = std::get_if<T>(&argument)) return *value;
        throw Error("a method called by name was given the wrong kind of argument");
    }

    std::string_view m_wanted;
    std::vector<Form> m_forms;
};

}  // namespace gamehost
