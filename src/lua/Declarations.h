#pragma once

#include <deque>
#include <source_location>

#include "base/Signature.h"
#include "lua/Glue.h"
#include "lua/TypeNames.h"

namespace gamehost::lua {

/// Where a member was declared: the start of the statement that declared it, whose comments describe it.
using Where = std::source_location;

/// One way of calling a function, as C++ declared it.
struct FormType {
    std::span<const TypeName> parameters;
    std::span<const TypeName> results;
    /// Whether the first parameter is the object itself, which scripts pass as `object:Name(...)`.
    bool isMethod = false;
    /// Whether the last parameter takes all remaining arguments.
    bool variadic = false;
};

/// A function that does its own work on the stack and takes any arguments.
inline constexpr std::array<TypeName, 1> kAnyArgument = {&ScriptTypeName<Rest<Value>>};
inline constexpr FormType kAnyArguments = {kAnyArgument, {}, false, true};

/// What was declared to scripts, class by class and member by member, for tools that need to know the types: a
/// written reference, a check of a game's calls. Only declarations made while one of these exists are recorded,
/// so an ordinary boot pays nothing; while it exists, classes that would wait for their first use are declared at
/// once. Main thread only; one at a time.
class Declarations {
public:
    struct Form {
        FormType type;
        /// As scripts would write them, for the last parameters.
        std::vector<std::string> defaults;
        int placeholders = 0;
        Where where;
        /// Of the members that the statement at `where` declares, counted from 0.
        int position = 0;
    };

    struct Member {
        enum class Kind { Function, Variable, Event, Constant, CallbackConstructor };

        std::string name;
        Kind kind = Kind::Function;
        /// Of a function.
        std::vector<Form> forms;
        /// Of a variable, an event and a callback constructor, whose callbacks it describes.
        TypeName type = nullptr;
        bool writable = false;
        bool isStatic = false;
        /// Of a constant, as scripts would write it.
        std::string value;
        /// Of all but a function, whose forms each have their own.
        Where where;
        int position = 0;
    };

    /// A class, an enumeration, or a library of static functions, at its path from the globals.
    struct Class {
        std::string path;
        /// Null for a library.
        const TypeInfo* type = nullptr;
        /// Whether it crosses the border as a copy.
        bool isValue = false;
        std::vector<Member> members;

        /// Adds a form to the function of that name, making it when there is none.
        void AddForm(std::string_view name, Form form);
    };

    Declarations();
    Declarations(const Declarations&) = delete;
    ~Declarations();

    /// Null when nothing is being recorded.
    static Declarations* Recording() { return recording; }
    /// The class at the path, made when it is new; a type given later completes one that was opened without.
    Class& Open(std::string_view path, const TypeInfo* type);

    /// In the order of their first declaration.
    std::deque<Class> classes;

    /// The value on top of the stack, popped, as a script would write it: `nil`, `true`, `0.5`, `"text"`,
    /// `Engine.KeyCode.Space`.
    static std::string Spell(lua_State* L);

private:
    static inline Declarations* recording = nullptr;
};

namespace detail {

/// Whether the first parameter, by reference, is an object of the class being declared.
template <class Self, class... P>
constexpr bool TakesSelf() {
    if constexpr (sizeof...(P) == 0 || std::is_void_v<Self>) {
        return false;
    } else {
        using First = std::tuple_element_t<0, std::tuple<P...>>;
        using Class = std::remove_cvref_t<First>;
        return std::is_lvalue_reference_v<First> && std::is_class_v<Class> && std::derived_from<Self, Class>;
    }
}

template <class Self, class Result, class Parameters>
struct FormTypeOf;

template <class Self, class Result, class... P>
struct FormTypeOf<Self, Result, TypeList<P...>> {
    static constexpr bool kIsMethod = TakesSelf<Self, P...>();
    static constexpr std::array<TypeName, sizeof...(P)> kAll = {&NameOf<P>...};
    static constexpr std::span<const TypeName> kParameters = std::span(kAll).subspan(kIsMethod ? 1 : 0);
    static constexpr FormType kType = {kParameters, ResultTypeNames<Result>(), kIsMethod,
                                       (kIsA<std::remove_cvref_t<P>, Rest> || ...)};
};

}  // namespace detail

/// The form of `F` when declared as a member of `Self`, whose first parameter `Parameters` already names.
template <class Self, auto F, class Parameters>
inline constexpr FormType kFormType =
    detail::FormTypeOf<Self, typename Signature<decltype(F)>::Result, Parameters>::kType;

}  // namespace gamehost::lua
