#pragma once

#include <array>
#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "base/Text.h"
#include "engine/core/Math.h"
#include "engine/scene/DataNode.h"
#include "engine/scene/ValueBox.h"

namespace gamehost {

/// From the objects of a hierarchy to their copies.
using Remap = std::unordered_map<const Object*, Object*>;

/// The value of the entry that the node names.
int LoadEnum(const DataNode& node, std::span<const EnumEntry> entries);

/// How a type serves as a design-time field. A specialisation has `Load(T&, const DataNode&)`, and where they
/// apply `Copy(T&, const T&, const Remap&)` (otherwise it is assigned), `SetNumber(T&, path, float)` and
/// `GetNumber(const T&, path) -> std::optional<float>`.
template <class T>
struct FieldTraits;

/// The design-time fields of one object or record. A class lists them once:
///
///     void Mover::Describe(Fields& fields) {
///         Behaviour::Describe(fields);
///         fields("Speed", m_speed);
///     }
///
/// Loading, instantiating and animating all go by this list; what is not on it is run-time state. A field is a
/// number, boolean, text, enumeration, maths type or handle, a record with its own `Describe`, or a vector, array,
/// optional or text-keyed map of those.
class Fields {
public:
    template <class T>
    static Fields Of(T& owner) {
        Fields fields;
        owner.Describe(fields);
        return fields;
    }

    /// `name` must outlive the list.
    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Operations operations = {
            [](void* to, const DataNode& node) { FieldTraits<T>::Load(*static_cast<T*>(to), node); },
            [](void* to, const void* from, const Remap& remap) {
                Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
            },
            [](void* to, std::string_view path, float number) {
                if constexpr (requires(T& field) { FieldTraits<T>::SetNumber(field, path, number); })
                    return FieldTraits<T>::SetNumber(*static_cast<T*>(to), path, number);
                return false;
            },
            [](const void* from, std::string_view path) -> std::optional<float> {
                if constexpr (requires(const T& field) { FieldTraits<T>::GetNumber(field, path); })
                    return FieldTraits<T>::GetNumber(*static_cast<const T*>(from), path);
                return std::nullopt;
            },
            [](void* to, std::string_view path) -> float* {
                if constexpr (requires(T& field) { FieldTraits<T>::AddressOf(field, path); })
                    return FieldTraits<T>::AddressOf(*static_cast<T*>(to), path);
                return nullptr;
            },
            &Box<T>,
            &Unbox<T>};
        m_fields.push_back({name, &value, &operations});
    }

    /// A member that only files have: `Read`, a member function of `owner`, turns it into other fields.
    template <auto Read, class T>
    void Shorthand(std::string_view name, T& owner) {
        static constexpr Operations operations = {
            [](void* to, const DataNode& node) { (static_cast<T*>(to)->*Read)(node); },
            [](void*, const void*, const Remap&) {},
            [](void*, std::string_view, float) { return false; },
            [](const void*, std::string_view) -> std::optional<float> { return std::nullopt; },
            [](void*, std::string_view) -> float* { return nullptr; },
            [](const void*) -> BoxedValue { return nullptr; },
            [](void*, const ValueBox&) { return false; }};
        m_fields.push_back({name, &owner, &operations});
    }

    /// Fields that the record leaves out keep their values; a member that is no field, other than `ignored`, is an
    /// error.
    void Load(const DataNode& record, std::string_view ignored = {}) const;
    /// `other` must describe an object of the same class.
    void CopyFrom(const Fields& other, const Remap& remap) const;
    /// Sets the number at a path such as "Speed" or "Color.a"; false when there is none.
    bool SetNumber(std::string_view path, float number) const;
    /// The number at such a path, if there is one.
    std::optional<float> GetNumber(std::string_view path) const;
    /// A copy of the field of that name, for the tools that edit objects by name; null when there is none.
    BoxedValue GetBoxed(std::string_view name) const;
    /// False when there is no such field, or the box holds another type.
    bool SetBoxed(std::string_view name, const ValueBox& value) const;

    struct Operations;
    /// The number at a path, found once and then written and read without a search. It points into the object
    /// that was described, and must not outlive it.
    class NumberSlot {
    public:
        bool Set(float number) const {
            if (m_number) return *m_number = number, true;
            return m_operations->setNumber(m_value, m_rest, number);
        }
        std::optional<float> Get() const {
            if (m_number) return *m_number;
            return m_operations->getNumber(m_value, m_rest);
        }

    private:
        friend Fields;
        NumberSlot(void* value, const Operations* operations, std::string rest)
            : m_value(value),
              m_operations(operations),
              m_rest(std::move(rest)),
              m_number(operations->address(value, m_rest)) {}

        void* m_value;
        const Operations* m_operations;
        std::string m_rest;
        /// The number itself, where it is stored as one.
        float* m_number;
    };
    /// Empty when the path names no number.
    std::optional<NumberSlot> FindNumber(std::string_view path) const;
    /// Where the number at a path is stored as one; null otherwise.
    float* AddressOf(std::string_view path) const;

    template <class T>
    static void Copy(T& to, const T& from, const Remap& remap) {
        if constexpr (requires { FieldTraits<T>::Copy(to, from, remap); }) {
            FieldTraits<T>::Copy(to, from, remap);
        } else {
            to = from;
        }
    }

    template <class T>
    static BoxedValue Box(const void* from) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return MakeBox(*static_cast<const T*>(from));
        } else {
            return nullptr;
        }
    }
    template <class T>
    static bool Unbox(void* to, const ValueBox& from) {
        if constexpr (std::is_copy_assignable_v<T>) {
            const auto* typed = dynamic_cast<const TypedBox<T>*>(&from);
            if (typed) *static_cast<T*>(to) = typed->value;
            return typed != nullptr;
        } else {
            return false;
        }
    }

    struct Operations {
        void (*load)(void*, const DataNode&);
        void (*copy)(void*, const void*, const Remap&);
        bool (*setNumber)(void*, std::string_view, float);
        std::optional<float> (*getNumber)(const void*, std::string_view);
        float* (*address)(void*, std::string_view);
        BoxedValue (*box)(const void*);
        bool (*unbox)(void*, const ValueBox&);
    };

private:
    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    const Field* Find(std::string_view name) const;
    /// The field that a path begins with, and the rest of the path.
    std::pair<const Field*, std::string_view> Locate(std::string_view path) const;

    std::vector<Field> m_fields;
};

template <class T>
    requires std::is_arithmetic_v<T>
struct FieldTraits<T> {
    using Limits = std::numeric_limits<T>;

    static void Load(T& value, const DataNode& node) {
        if constexpr (std::same_as<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(node.AsNumber());
        } else {
            value =
                static_cast<T>(node.AsInteger(Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
        }
    }
    static bool SetNumber(T& value, std::string_view path, float number) {
        const bool fits = path.empty() && number >= static_cast<double>(Limits::lowest()) &&
                          number < static_cast<double>(Limits::max()) + 1;
        if (fits) value = static_cast<T>(number);
        return fits;
    }
    static std::optional<float> GetNumber(const T& value, std::string_view path) {
        if (!path.empty()) return std::nullopt;
        return static_cast<float>(value);
    }
    static float* AddressOf(T& value, std::string_view path) {
        if constexpr (std::same_as<T, float>) return path.empty() ? &value : nullptr;
        return nullptr;
    }
};

template <>
struct FieldTraits<std::string> {
    static void Load(std::string& value, const DataNode& node) { value = node.AsText(); }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> {
    static void Load(E& value, const DataNode& node) { value = static_cast<E>(LoadEnum(node, EnumEntries<E>())); }
};

/// A list of numbers, whose parts are animated by the letters in `Parts`.
template <class T, std::size_t Required, char... Parts>
struct NumberListTraits {
    static_assert(sizeof(T) == sizeof...(Parts) * sizeof(float));
    using Numbers = std::array<float, sizeof...(Parts)>;

    static void Load(T& value, const DataNode& node) {
        auto numbers = std::bit_cast<Numbers>(value);
        node.AsNumbers(numbers, Required);
        value = std::bit_cast<T>(numbers);
    }
    static bool SetNumber(T& value, std::string_view path, float number) {
        static constexpr char kParts[] = {Parts..., '\0'};
        const auto part = path.size() == 1 ? std::string_view(kParts).find(path[0]) : std::string_view::npos;
        if (part == std::string_view::npos) return false;
        auto numbers = std::bit_cast<Numbers>(value);
        numbers[part] = number;
        value = std::bit_cast<T>(numbers);
        return true;
    }
    static std::optional<float> GetNumber(const T& value, std::string_view path) {
        static constexpr char kParts[] = {Parts..., '\0'};
        const auto part = path.size() == 1 ? std::string_view(kParts).find(path[0]) : std::string_view::npos;
        if (part == std::string_view::npos) return std::nullopt;
        return std::bit_cast<Numbers>(value)[part];
    }
    static float* AddressOf(T& value, std::string_view path) {
        static constexpr char kParts[] = {Parts..., '\0'};
        const auto part = path.size() == 1 ? std::string_view(kParts).find(path[0]) : std::string_view::npos;
        // The value is nothing but its numbers, in the order of its letters.
        return part == std::string_view::npos ? nullptr : reinterpret_cast<float*>(&value) + part;
    }
};

template <>
struct FieldTraits<Vector2> : NumberListTraits<Vector2, 2, 'x', 'y'> {};
template <>
struct FieldTraits<Vector3> : NumberListTraits<Vector3, 2, 'x', 'y', 'z'> {};
template <>
struct FieldTraits<Vector4> : NumberListTraits<Vector4, 4, 'x', 'y', 'z', 'w'> {};
template <>
struct FieldTraits<Rect> : NumberListTraits<Rect, 4, 'x', 'y', 'w', 'h'> {};

/// "#RRGGBB", "#RRGGBBAA" or a list.
template <>
struct FieldTraits<Color> : NumberListTraits<Color, 3, 'r', 'g', 'b', 'a'> {
    static void Load(Color& value, const DataNode& node);
};

/// Three Euler angles.
template <>
struct FieldTraits<Quaternion> {
    static void Load(Quaternion& value, const DataNode& node);
    static bool SetNumber(Quaternion& value, std::string_view path, float number);
    static std::optional<float> GetNumber(const Quaternion& value, std::string_view path);
};

/// The mask as a number, or a list of layers.
template <>
struct FieldTraits<LayerMask> {
    static void Load(LayerMask& value, const DataNode& node);
};

template <class T>
struct FieldTraits<Handle<T>> {
    static void Load(Handle<T>& value, const DataNode& node) {
        value = Handle<T>::Unchecked(node.AsReference(ClassOf<T>()));
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, const Remap& remap) {
        const auto copy = remap.find(from.GetObject());
        to = copy == remap.end() ? from : Handle<T>::Unchecked(Handle<Object>(copy->second));
    }
};

template <class T>
    requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct FieldTraits<T> {
    static void Load(T& value, const DataNode& node) { Fields::Of(value).Load(node); }
    static void Copy(T& to, const T& from, const Remap& remap) {
        // Describing only takes addresses.
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), remap);
    }
    static bool SetNumber(T& value, std::string_view path, float number) {
        return Fields::Of(value).SetNumber(path, number);
    }
    static std::optional<float> GetNumber(const T& value, std::string_view path) {
        return Fields::Of(const_cast<T&>(value)).GetNumber(path);
    }
    static float* AddressOf(T& value, std::string_view path) { return Fields::Of(value).AddressOf(path); }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Load(std::optional<T>& value, const DataNode& node) {
        value.reset();
        if (!node.IsNull()) FieldTraits<T>::Load(value.emplace(), node);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        to.reset();
        if (from) Fields::Copy(to.emplace(), *from, remap);
    }
};

/// A record that scripts hold and change in place. A copy of its component gets a record of its own.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& record, const DataNode& node) {
        FieldTraits<T>::Load(*(record = std::make_shared<T>()), node);
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const Remap& remap) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) Fields::Copy(*to, *from, remap);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& list, const DataNode& node) {
        list.clear();
        for (const DataNode& item : node.Items()) {
            T value{};
            FieldTraits<T>::Load(value, item);
            list.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to.clear();
        for (const T& item : from) {
            T value{};
            Fields::Copy(value, item, remap);
            to.push_back(std::move(value));
        }
    }
};

template <class T, std::size_t Size>
struct FieldTraits<std::array<T, Size>> {
    static void Load(std::array<T, Size>& list, const DataNode& node) {
        const auto items = node.Items();
        if (items.size() != Size) node.Reject("expected a list of {0} items", Size);
        for (std::size_t i = 0; i < Size; ++i) FieldTraits<T>::Load(list[i], items[i]);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const Remap& remap) {
        for (std::size_t i = 0; i < Size; ++i) Fields::Copy(to[i], from[i], remap);
    }
};

template <class T, class Less>
struct FieldTraits<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Load(Map& map, const DataNode& node) {
        map.clear();
        for (const auto& [name, member] : node.Members()) FieldTraits<T>::Load(map[std::string(name)], member);
    }
    static void Copy(Map& to, const Map& from, const Remap& remap) {
        to.clear();
        for (const auto& [name, value] : from) Fields::Copy(to[name], value, remap);
    }
};

}  // namespace gamehost
