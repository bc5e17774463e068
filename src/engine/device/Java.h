#pragma once

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "base/Error.h"

// The bridge to the phone's Java side. Calls may be made from any thread.

namespace gamehost {

class JavaValue;
class StandIn;
using JavaArguments = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArguments&)>;
using JavaProcedure = std::function<void(const JavaArguments&)>;

/// A missing class or member, a call on null, a value of another type, or an error thrown by Java code.
class JavaError : public Error {
public:
    using Error::Error;
};

/// A reference to a Java object, or null; released with its last copy.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<StandIn> peer) : m_peer(std::move(peer)) {}

    /// An object that implements a Java interface with host functions. Java calls them on a thread of its choice.
    static JavaObject Proxy(std::string interfaceName, const std::map<std::string, JavaProcedure>& methods);
    /// The activity that hosts the game.
    static JavaObject Activity();
    /// Runs the step on the Android UI thread, through the activity's "runOnUiThread".
    static void RunOnUiThread(std::function<void()> step);

    explicit operator bool() const { return m_peer != nullptr; }
    const std::string& ClassName() const;

    template <class R = void, class... Args>
    R Call(std::string_view method, const Args&... arguments) const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    template <class R>
    R Get(std::string_view field) const;
    void Set(std::string_view field, JavaValue value) const;

    bool operator==(const JavaObject&) const = default;

private:
    StandIn& Peer() const;
    JavaValue Field(std::string_view field) const;

    std::shared_ptr<StandIn> m_peer;
};

/// The static side of a Java class: `Call`, `Get` and `Set` reach its static members.
class JavaClass : public JavaObject {
public:
    /// Throws when the phone has no such class.
    explicit JavaClass(std::string_view name);

    template <class... Args>
    JavaObject New(const Args&... arguments) const {
        return Call<JavaObject>("<init>", arguments...);
    }
};

/// An argument, a result or a field: null, a boolean, a number, a text, an object, or an array of those.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : m_value(value) {}
    JavaValue(int value) : m_value(std::int64_t{value}) {}
    JavaValue(std::int64_t value) : m_value(value) {}
    JavaValue(double value) : m_value(value) {}
    JavaValue(const char* text) : m_value(std::string(text)) {}
    JavaValue(std::string_view text) : m_value(std::string(text)) {}
    JavaValue(std::string text) : m_value(std::move(text)) {}
    JavaValue(const OptionalText& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
    JavaValue(JavaObject object) {
        if (object) m_value = std::move(object);
    }
    JavaValue(std::vector<JavaValue> array) : m_value(std::move(array)) {}

    bool IsNull() const { return m_value.index() == 0; }

    /// Null reads as an empty `OptionalText` or `JavaObject`; any other mismatch throws.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, JavaValue>) {
            return *this;
        } else if constexpr (std::same_as<T, OptionalText>) {
            return IsNull() ? T() : Held<std::string>();
        } else if constexpr (std::same_as<T, JavaObject>) {
            return IsNull() ? T() : Held<T>();
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(Held<double>());
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            return static_cast<T>(Held<std::int64_t>());
        } else if constexpr (!std::is_void_v<T>) {
            return Held<T>();
        }
    }

    std::string ToString() const;

private:
    template <class T>
    const T& Held() const {
        if (const T* value = std::get_if<T>(&m_value)) return *value;
        throw JavaError("java.lang.ClassCastException: a value has another type than expected");
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, JavaObject, std::vector<JavaValue>>
        m_value;
};

template <class R, class... Args>
R JavaObject::Call(std::string_view method, const Args&... arguments) const {
    JavaArguments list;
    (list.emplace_back(arguments), ...);
    return Invoke(method, list).As<R>();
}

template <class R>
R JavaObject::Get(std::string_view field) const {
    return Field(field).As<R>();
}

}  // namespace gamehost
