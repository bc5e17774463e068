#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "base/Format.h"
#include "engine/scene/Handle.h"

namespace gamehost {

/// A copy of a value of any type, shared, so that "the same value" is the same box; for a handle, the same object.
class ValueBox {
public:
    virtual ~ValueBox() = default;

    virtual const std::type_info& Type() const = 0;
    /// The object of a handle, or null.
    virtual const Object* Identity() const = 0;
    /// Numbers, texts, booleans and enumerations as a format writes them; other values by their kind.
    virtual std::string ToString() const = 0;
    /// A number, boolean or enumeration as a number; none for other values.
    virtual std::optional<double> Number() const = 0;
    /// Null but for a text.
    virtual const std::string* Text() const = 0;
};

using BoxedValue = std::shared_ptr<const ValueBox>;

template <class T>
class TypedBox final : public ValueBox {
public:
    explicit TypedBox(T held) : value(std::move(held)) {}

    const std::type_info& Type() const override { return typeid(T); }
    const Object* Identity() const override {
        if constexpr (std::derived_from<T, HandleBase>) {
            return value.GetObject();
        } else {
            return nullptr;
        }
    }

    std::string ToString() const override {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                      std::is_constructible_v<std::string, const T&>) {
            return ToText(value);
        } else if constexpr (std::derived_from<T, HandleBase>) {
            return value ? "an object" : "none";
        } else {
            return "a value";
        }
    }

    std::optional<double> Number() const override {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::nullopt;
        }
    }
    const std::string* Text() const override {
        if constexpr (std::is_same_v<T, std::string>) {
            return &value;
        } else {
            return nullptr;
        }
    }

    const T value;
};

template <class T>
BoxedValue MakeBox(T value) {
    return std::make_shared<const TypedBox<T>>(std::move(value));
}

/// The value of a box of that type, or null.
template <class T>
const T* Unboxed(const BoxedValue& box) {
    const auto* typed = dynamic_cast<const TypedBox<T>*>(box.get());
    return typed ? &typed->value : nullptr;
}

/// The sign of `a` against `b`, for two numbers or two texts; none for values that cannot be ordered so.
inline std::optional<int> Compare(const ValueBox& a, const ValueBox& b) {
    if (const auto x = a.Number(), y = b.Number(); x && y) return (*x > *y) - (*x < *y);
    if (a.Text() && b.Text()) return a.Text()->compare(*b.Text()) < 0 ? -1 : *a.Text() == *b.Text() ? 0 : 1;
    return std::nullopt;
}

/// The same box, or boxes of the same object.
inline bool SameValue(const BoxedValue& a, const BoxedValue& b) {
    return a == b || (a && b && a->Identity() && a->Identity() == b->Identity());
}

}  // namespace gamehost
