/*
 * Builds the script tables through which scripts see host classes, enums, libraries and callback
 * constructors. A module walks a dotted path, makes tables where none lies, and hands the result
 * to a writer. Functions and metamethods become forms of a `Member`, while variables and constants
 * go to the separate table that `ClassTables::ToVariables` leaves on top. While declarations are
 * being recorded, the same calls also fill a `Declarations` entry. A postponed class first gets
 * only small C closures that run its declaration on first use, except under recording, when it is
 * declared at once.
 */
#include "lua/Module.h"

#include "base/Text.h"
#include "lua/ClassTables.h"

namespace gamehost::lua {
namespace {

// Forms refer to their parameters through a span and do not copy them, so this array has to
// outlive them.
constexpr Form::Parameter kAnything[] = {detail::DescribeParameter<Value>()};

// A declared function has its member as the first upvalue, and may have one more of its own.
constexpr int kOwnUpvalue = lua_upvalueindex(2);

/// The names of members and modules are the host's, not data handed to scripts, so they take no part in pacing
/// the collector.
void PushName(lua_State* L, std::string_view name) {
    lua_pushlstring(L, name.data(), name.size());
}

// The one parameter is variadic and accepts anything, so checking the arguments is left to the
// function itself.
Form RawForm(lua_CFunction function) {
    return {function, kAnything, true};
}

/// Adds the form to the function `name` of the table on top, making the function when there is none.
void AddFormTo(State& state, lua_State* L, std::string_view owner, std::string_view name, Form form,
               const void* own = nullptr) {
    PushName(L, name);
    // An upvalue of its own ties a function to one type, so with `own` a new function is made and
    // replaces what lay under the name. Without it, a declared function already there just gains
    // an overload.
    if (!own) {
        lua_pushvalue(L, -1);
        lua_rawget(L, -3);
        Member* const existing = Member::OfFunction(L, -1);
        // With a match, the function and the name both go. Otherwise only the looked-up value
        // does, and the name stays as the key for the `lua_rawset` below.
        lua_pop(L, existing ? 2 : 1);
        if (existing) return existing->AddForm(std::move(form));
    }
    Member& member = Member::New(state, owner, name);
    member.AddForm(std::move(form));
    member.PushFunction(L, own);
    lua_rawset(L, -3);
}

// Does not check the upvalue: it is meant for functions whose second upvalue is the address of a
// `T`, as `AddFormTo` arranges through `own`.
template <class T>
const T& Own(lua_State* L) {
    return *static_cast<const T*>(lua_touserdata(L, kOwnUpvalue));
}

/// (function) or (function, self).
int ConstructCallback(lua_State* L) {
    if (lua_isnone(L, 1)) throw TypeError(L, 1, "function");
    const auto& type = Own<CallbackType>(L);
    // The last field tells (function, nil) from (function): with two arguments the top is 2 and
    // the field is true, even if the second is nil.
    type.Push(L, type.Create({Read<Function>(L, 1), Read<Table>(L, 2), lua_gettop(L) > 1}));
    return 1;
}

int IntToEnum(lua_State* L) {
    Box::PushEnum(L, Own<TypeInfo>(L), Read<int>(L, 1));
    return 1;
}

int EnumToInt(lua_State* L) {
    const void* value = Box::PointerAt(L, 1, Own<TypeInfo>(L));
    if (!value) throw TypeError(L, 1, Own<TypeInfo>(L).name);
    Push(L, *static_cast<const int*>(value));
    return 1;
}

/// Upvalues: the path of the module, and the function that declares the class.
int RunOpener(lua_State* L) {
    // The interpreter gets this closure directly and not through a `Member`, so it needs a guard
    // of its own to turn exceptions from the declaration into script errors.
    return Member::Guarded(L, State::Of(L), [L] {
        Module home = Module(State::Of(L)).Open(Read<std::string_view>(L, lua_upvalueindex(1)));
        reinterpret_cast<void (*)(Module&)>(lua_touserdata(L, kOwnUpvalue))(home);
        return 0;
    });
}

/// The upvalue is the type.
int RequirePostponed(lua_State* L) {
    // `require` passes the module's name and `IndexPostponed` passes nothing, so only the upvalue
    // decides which class is pushed.
    ClassTables::PushClassTable(L, *static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(1))));
    return 1;
}

/// The upvalue maps the names of a module's postponed classes to their `RequirePostponed`.
int IndexPostponed(lua_State* L) {
    lua_rawget(L, lua_upvalueindex(1));
    // The map is the module's metatable itself, which also holds `__index` and `__metatable`.
    // Comparing the C function keeps those entries, and names that are not in the map, from being
    // taken for classes; they read as nil.
    if (lua_tocfunction(L, -1) != RequirePostponed) return 0;
    lua_call(L, 0, 1);
    return 1;
}

}  // namespace

ClassWriter::ClassWriter(Table table, std::string name, const TypeInfo* type)
    : m_table(std::move(table)), m_name(std::move(name)), m_type(type) {
    const Call call(m_table.GetState());
    m_table.Push(call.L);
    ClassTables::Adopt(call.L, type);
    // The entry is opened under the name as it is now; `HostName` changes only the name used for
    // later members' error texts. Without a recording the pointer stays null, and the `Record`
    // functions return early.
    if (Declarations* declarations = Declarations::Recording()) m_declared = &declarations->Open(m_name, type);
}

void ClassWriter::AddForm(std::string_view name, Form form) const {
    const Call call(m_table.GetState());
    // The interpreter passes the operand of these two twice.
    if (name == "__unm" || name == "__len") form.placeholders = 1;
    // A library has no type and so no metatable for objects; its names with "__" land in its own
    // table like any others.
    name.starts_with("__") && m_type ? ClassTables::PushMetatable(call.L, *m_type) : m_table.Push(call.L);
    AddFormTo(m_table.GetState(), call.L, m_name, name, std::move(form));
}

void ClassWriter::AddRaw(std::string_view name, lua_CFunction function) const {
    AddForm(name, RawForm(function));
}

void ClassWriter::AddVariable(std::string_view name, lua_CFunction get, lua_CFunction set, bool isStatic) const {
    Member& member = Member::New(m_table.GetState(), m_name, name);
    member.get = get;
    member.set = set;
    member.isStatic = isStatic;
    // The table gets the address of the `Member`, which the state owns, so it stays valid after
    // this writer is gone.
    AddConstant(name, static_cast<void*>(&member));
}

void ClassWriter::AddConstant(std::string_view name, const Value& value) const {
    const Call call(m_table.GetState());
    m_table.Push(call.L);
    ClassTables::ToVariables(call.L);
    PushName(call.L, name);
    value.Push(call.L);
    lua_rawset(call.L, -3);
}

void ClassWriter::AddCallbackConstructor(std::string_view name, const CallbackType& type) const {
    const Call call(m_table.GetState());
    m_table.Push(call.L);
    AddFormTo(m_table.GetState(), call.L, m_name, name, RawForm(ConstructCallback), &type);
}

void ClassWriter::Record(std::string_view name, const FormType& type, const std::vector<Value>& defaults,
                         int placeholders, Where where) const {
    if (!m_declared) return;
    const Call call(m_table.GetState());
    Declarations::Form form{type, {}, placeholders, where, PositionIn(where)};
    for (const Value& value : defaults) {
        value.Push(call.L);
        form.defaults.push_back(Declarations::Spell(call.L));
    }
    m_declared->AddForm(name, std::move(form));
}

void ClassWriter::Record(std::string_view name, Kind kind, TypeName type, bool writable, bool isStatic,
                         Where where) const {
    if (!m_declared) return;
    m_declared->members.push_back({.name = std::string(name),
                                   .kind = kind,
                                   .type = type,
                                   .writable = writable,
                                   .isStatic = isStatic,
                                   .where = where,
                                   .position = PositionIn(where)});
}

void ClassWriter::RecordConstant(std::string_view name, const Value& value, Where where) const {
    if (!m_declared) return;
    const Call call(m_table.GetState());
    value.Push(call.L);
    m_declared->members.push_back({.name = std::string(name),
                                   .kind = Kind::Constant,
                                   .isStatic = true,
                                   .value = Declarations::Spell(call.L),
                                   .where = where,
                                   .position = PositionIn(where)});
}

// Counts consecutive calls from one source location: three in a row give 0, 1, 2, and the next
// location starts at 0 again. Only the previous location is remembered, and each call advances the
// count, so call it once per recorded member. File names are compared as text, since equal names
// may have different addresses.
int ClassWriter::PositionIn(Where where) const {
    const bool same = where.line() == m_statement.line() && where.column() == m_statement.column() &&
                      std::string_view(where.file_name()) == m_statement.file_name();
    m_position = same ? m_position + 1 : 0;
    m_statement = where;
    return m_position;
}

Module::Module(State& state) : m_table(state.Globals()) {}

// The global module has an empty path and adds no dot: "UI" stays "UI" there, but "Button" within
// "UI" becomes "UI.Button".
std::string Module::PathOf(std::string_view name) const {
    return m_path.empty() ? std::string(name) : std::string(m_path).append(".").append(name);
}

Module Module::Open(std::string_view path) const {
    const Call call(GetState());
    m_table.Push(call.L);
    // For "UI.Button" the first step is "UI" with `end` at 2; the second starts at 3, finds no dot
    // and takes the rest, which ends the loop. The table of each step stays on the stack as the
    // parent of the next.
    for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = path.find('.', start);
        const std::string_view step = path.substr(start, end - start);
        PushName(call.L, step);
        // Raw access bypasses `IndexPostponed`. Otherwise opening the table of a postponed class
        // during its declaration would ask for that same class again. Anything found that is not a
        // table gives way to a new one.
        lua_rawget(call.L, -2);
        if (lua_istable(call.L, -1)) continue;
        lua_pop(call.L, 1);
        lua_newtable(call.L);
        PushName(call.L, step);
        lua_pushvalue(call.L, -2);
        lua_rawset(call.L, -4);
    }
    return {Table(call.L, -1), PathOf(path)};
}

ClassBuilder<void> Module::Library(std::string_view name) const {
    Module home = Open(name);
    return {std::move(home.m_table), std::move(home.m_path), nullptr};
}

void Module::DeclareEnum(std::string_view name, TypeInfo& type, const std::type_info& identity) const {
    const Module home = Open(name);
    type.needsFinalizer = false;
    // The entries must be filled in by now, as `Enum` does before it calls this.
    type.Publish(home.m_path, identity);
    if (Declarations* declarations = Declarations::Recording()) declarations->Open(home.m_path, &type);

    const Call call(GetState());
    home.m_table.Push(call.L);
    ClassTables::Adopt(call.L, &type);
    AddFormTo(GetState(), call.L, home.m_path, "IntToEnum", {IntToEnum, kAnything}, &type);
    AddFormTo(GetState(), call.L, home.m_path, "ToInt", {EnumToInt, kAnything}, &type);
    ClassTables::ToVariables(call.L);
    for (const auto& [valueName, value] : type.entries) {
        PushName(call.L, valueName);
        Box::PushEnum(call.L, type, value);
        lua_rawset(call.L, -3);
    }
}

void Module::CallbackConstructor(std::string_view path, const CallbackType& type) const {
    // "Outer.Handler" has its dot at 5, giving the module "Outer" and the name "Handler". Without
    // a dot, `dot + 1` wraps around to 0, so the whole path is the name and this module is the
    // home.
    const auto dot = path.rfind('.');
    const Module home = dot == std::string_view::npos ? *this : Open(path.substr(0, dot));
    if (Declarations* declarations = Declarations::Recording()) {
        declarations->Open(home.m_path, nullptr)
            .members.push_back({.name = std::string(path.substr(dot + 1)),
                                .kind = Declarations::Member::Kind::CallbackConstructor,
                                .type = type.signature,
                                .isStatic = true});
    }
    const Call call(GetState());
    home.m_table.Push(call.L);
    AddFormTo(GetState(), call.L, home.m_path, path.substr(dot + 1), RawForm(ConstructCallback), &type);
}

bool Module::IsCallbackConstructor(lua_State* L, int index) {
    const Member* member = Member::OfFunction(L, index);
    // The shared C function identifies these constructors. One that has gained an overload has two
    // forms and no longer counts.
    return member && member->forms.size() == 1 && member->forms.front().invoke == ConstructCallback;
}

void Module::Postpone(std::string_view name, const TypeInfo& type, void (*declare)(Module&)) const {
    // A recording would otherwise lack the class until a script used it. `declare` takes a module
    // it may change, hence the copy.
    if (Declarations::Recording()) {
        Module home = *this;
        return declare(home);
    }
    const Call call(GetState());
    lua_State* const L = call.L;
    Push(L, m_path);
    lua_pushlightuserdata(L, reinterpret_cast<void*>(declare));
    lua_pushcclosure(L, RunOpener, 2);
    ClassTables::SetOpener(L, type);

    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
    lua_pushcclosure(L, RequirePostponed, 1);
    const Function require(L, -1);
    lua_getfield(L, LUA_REGISTRYINDEX, "_PRELOAD");
    Table(L, -1).RawSet(PathOf(name), require);

    // The module's metatable doubles as the map of its postponed classes.
    if (!m_table.Metatable()) {
        const Table metatable = GetState().NewTable();
        metatable.Push(L);
        lua_pushcclosure(L, IndexPostponed, 1);
        metatable.RawSet("__index", Function(L, -1));
        // Makes `getmetatable` return false and `setmetatable` fail for scripts, so they can
        // neither reach the map nor replace it.
        metatable.RawSet("__metatable", false);
        m_table.SetMetatable(metatable);
    }
    m_table.Metatable().RawSet(name, require);
}

}  // namespace gamehost::lua
