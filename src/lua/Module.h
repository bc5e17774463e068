#pragma once

#include "engine/scene/Asset.h"
#include "lua/Declarations.h"
#include "lua/Glue.h"

namespace gamehost::lua {

/// For the last parameters of a method, which scripts may then leave out. Write `nullptr` for nil.
struct Defaults {
    template <class... Values>
    explicit Defaults(Values... values) : values{Value(std::move(values))...} {}

    std::vector<Value> values;
};

/// That many further arguments only hold the places of results: `GetPos(object, nil, nil, nil)`.
struct Placeholders {
    int count;
};

/// The part of `ClassBuilder` that does not depend on the class.
class ClassWriter {
protected:
    ClassWriter(Table table, std::string name, const TypeInfo* type);

    /// A name that begins with "__" is a metamethod of the class's objects.
    void AddForm(std::string_view name, Form form) const;
    /// Takes any arguments.
    void AddRaw(std::string_view name, lua_CFunction function) const;
    void AddVariable(std::string_view name, lua_CFunction get, lua_CFunction set, bool isStatic) const;
    void AddConstant(std::string_view name, const Value& value) const;
    void AddCallbackConstructor(std::string_view name, const CallbackType& type) const;

    using Kind = Declarations::Member::Kind;

    // Each does nothing unless the declarations are being recorded.
    void Record(std::string_view name, const FormType& type, const std::vector<Value>& defaults, int placeholders,
                Where where) const;
    void Record(std::string_view name, Kind kind, TypeName type, bool writable, bool isStatic, Where where) const;
    void RecordConstant(std::string_view name, const Value& value, Where where) const;

    Table m_table;
    std::string m_name;
    const TypeInfo* m_type;
    Declarations::Class* m_declared = nullptr;

private:
    /// Of the members that the statement at `where` declares: they are recorded one after another.
    int PositionIn(Where where) const;

    mutable Where m_statement;
    mutable int m_position = 0;
};

/// Declares the members of a class, one line each. Wherever it takes a function, that is a member function, a
/// static function or a lambda without captures; for the last two, an object is simply the first parameter.
template <class T, bool IsValue = false>
class ClassBuilder : ClassWriter {
public:
    ClassBuilder(Table table, std::string name, const TypeInfo* type)
        : ClassWriter(std::move(table), std::move(name), type) {
        if (m_declared) m_declared->isValue = IsValue;
    }

    /// The name that error texts use, where it is not the path that scripts use. Comes first.
    ClassBuilder& HostName(std::string name) { return m_name = std::move(name), *this; }

    /// Declaring a name again adds an overload. The indexer is ".geti" and ".seti" for numbers, and ".get" and
    /// ".set" for other keys that name no member.
    template <auto F>
    ClassBuilder& Method(std::string_view name, Defaults defaults = Defaults(), Where where = Where::current()) {
        return Add<F>(name, std::move(defaults), 0, where);
    }
    template <auto F>
    ClassBuilder& Method(std::string_view name, Placeholders placeholders, Where where = Where::current()) {
        return Add<F>(name, Defaults(), placeholders.count, where);
    }
    /// For the runtime's own classes: a C function that does its own work on the stack, under the guard.
    ClassBuilder& Raw(std::string_view name, lua_CFunction function, Where where = Where::current()) {
        Record(name, kAnyArguments, {}, 0, where);
        return AddRaw(name, function), *this;
    }

    /// A form of `New`.
    template <class... Args>
    ClassBuilder& Constructor(Defaults defaults = Defaults(), Where where = Where::current()) {
        return Method<&Construct<Args...>>("New", std::move(defaults), where);
    }

    /// A read-only variable; static when the function has no parameter.
    template <auto Get>
    ClassBuilder& Getter(std::string_view name, Where where = Where::current()) {
        if constexpr (kIsAddress<Get>) {
            Record(name, Kind::Variable, &ScriptTypeName<typename Place<Get>::Type>, false, Place<Get>::kStatic,
                   where);
            AddVariable(name, Place<Get>::Get, nullptr, Place<Get>::kStatic);
        } else {
            Record(name, Kind::Variable, ResultTypeName<Get>(), false, Thunk<Get>::kParameters.empty(), where);
            AddVariable(name, Thunk<Get>::Invoke, nullptr, Thunk<Get>::kParameters.empty());
        }
        return *this;
    }
    template <auto Get, auto Set>
    ClassBuilder& Property(std::string_view name, Where where = Where::current()) {
        Record(name, Kind::Variable, ResultTypeName<Get>(), true, Thunk<Get>::kParameters.empty(), where);
        AddVariable(name, Thunk<Get>::Invoke, Thunk<Set>::Assign, Thunk<Get>::kParameters.empty());
        return *this;
    }
    /// A variable that is a data member or a static. `Getter` takes such an address, too.
    template <auto Address>
    ClassBuilder& Field(std::string_view name, Where where = Where::current()) {
        Record(name, Kind::Variable, &ScriptTypeName<typename Place<Address>::Type>, true, Place<Address>::kStatic,
               where);
        AddVariable(name, Place<Address>::Get, Place<Address>::Set, Place<Address>::kStatic);
        return *this;
    }
    /// A callback that scripts can only add to and take from: `object.Event = object.Event + f`.
    template <auto Address>
    ClassBuilder& Event(std::string_view name, Where where = Where::current()) {
        Record(name, Kind::Event, &ScriptTypeName<typename Place<Address>::Type>, true, Place<Address>::kStatic,
               where);
        AddVariable(name, Place<Address>::GetEvent, Place<Address>::SetEvent, Place<Address>::kStatic);
        return *this;
    }
    ClassBuilder& Constant(std::string_view name, const Value& value, Where where = Where::current()) {
        RecordConstant(name, value, where);
        return AddConstant(name, value), *this;
    }

    /// The script-side constructor of a callback type that is nested in the class.
    template <class C>
    ClassBuilder& NestedCallback(std::string_view name, Where where = Where::current()) {
        Record(name, Kind::CallbackConstructor, &ScriptTypeName<C>, false, true, where);
        return AddCallbackConstructor(name, callbackType<C>), *this;
    }

private:
    template <auto F>
    using Thunk = detail::ThunkFor<T, F>;
    template <auto Address>
    using Place = detail::Place<T, Address>;
    template <auto X>
    static constexpr bool kIsAddress =
        std::is_member_object_pointer_v<decltype(X)> ||
        (std::is_pointer_v<decltype(X)> && !std::is_function_v<std::remove_pointer_t<decltype(X)>>);

    template <auto F>
    static constexpr TypeName ResultTypeName() {
        return ResultTypeNames<typename Signature<decltype(F)>::Result>()[0];
    }

    template <auto F>
    ClassBuilder& Add(std::string_view name, Defaults defaults, int placeholders, Where where) {
        Record(name, kFormType<T, F, typename detail::ParametersFor<T, decltype(F)>::List>, defaults.values,
               placeholders, where);
        AddForm(name, {Thunk<F>::Invoke, Thunk<F>::kParameters, Thunk<F>::kVariadic, std::move(defaults.values),
                       placeholders});
        return *this;
    }

    template <class... Args>
    static auto Construct(Args... arguments) {
        if constexpr (IsValue) {
            return T{std::forward<Args>(arguments)...};
        } else if constexpr (std::derived_from<T, Asset>) {
            return Asset::New<T>(std::forward<Args>(arguments)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(arguments)...);
        }
    }
};

/// A script table that holds classes and further modules. Whatever already lies at a path is opened again, never
/// replaced, so a class can be extended and can hold nested types. Every name may be a dotted path.
class Module {
public:
    /// The global table.
    explicit Module(State& state);

    State& GetState() const { return m_table.GetState(); }
    Module Open(std::string_view path) const;

    /// An engine object, or a plain class whose objects scripts share with the host.
    template <class T, class Base = void>
    ClassBuilder<T> Class(std::string_view name) const {
        return Declare<T, Base, false>(name);
    }
    /// A class that crosses the border as a copy.
    template <class T, class Base = void>
    ClassBuilder<T, true> Struct(std::string_view name) const {
        typeInfo<T>.needsFinalizer = !std::is_trivially_destructible_v<T>;
        return Declare<T, Base, true>(name);
    }
    /// Static functions and variables.
    ClassBuilder<void> Library(std::string_view name) const;

    /// With its values, `IntToEnum(n)`, and `value:ToInt()`.
    template <class E>
    void Enum(std::string_view name) const {
        typeInfo<E>.entries = EnumEntries<E>();
        DeclareEnum(name, typeInfo<E>, typeid(E));
    }

    void CallbackConstructor(std::string_view path, const CallbackType& type) const;
    /// Whether the value at that index is the script-side constructor of a callback type.
    static bool IsCallbackConstructor(lua_State* L, int index);

    /// Puts off declaring an engine class until scripts require it, read its name or are handed one of its
    /// objects. `declare` gets this module.
    template <class T, class Base>
    void OnFirstUse(std::string_view name, void (*declare)(Module&)) const {
        Describe<T, Base>(PathOf(name));
        Postpone(name, typeInfo<T>, declare);
    }

private:
    Module(Table table, std::string path) : m_table(std::move(table)), m_path(std::move(path)) {}

    template <class T, class Base>
    static void Describe(const std::string& path) {
        TypeInfo& type = typeInfo<T>;
        if constexpr (!std::is_void_v<Base>) {
            type.base = &typeInfo<Base>;
            type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (std::derived_from<T, Object>) {
            type.objectClass = &ClassOf<T>();
        } else if constexpr (std::is_polymorphic_v<T>) {
            type.toDynamic = [](void* object) {
                T& declared = *static_cast<T*>(object);
                return TypeInfo::Dynamic{&typeid(declared), dynamic_cast<void*>(&declared)};
            };
        }
        type.Publish(path, typeid(T));
    }

    template <class T, class Base, bool IsValue>
    ClassBuilder<T, IsValue> Declare(std::string_view name) const {
        Module home = Open(name);
        Describe<T, Base>(home.m_path);
        return {std::move(home.m_table), std::move(home.m_path), &typeInfo<T>};
    }

    std::string PathOf(std::string_view name) const;
    void DeclareEnum(std::string_view name, TypeInfo& type, const std::type_info& identity) const;
    void Postpone(std::string_view name, const TypeInfo& type, void (*declare)(Module&)) const;

    Table m_table;
    std::string m_path;
};

}  // namespace gamehost::lua
