/*
 * Builds a sorted listing of what a script can see of a value. Inspector::Inspect pushes the value
 * and picks one of three paths: a boxed host object is walked from its class to its bases, a table
 * is listed as a class table or by its fields, and any other value gets just a kind and a text.
 * Listing gathers the entries and drops names it already has, so the order of the walk decides
 * which declaration is shown. Texts come from protected calls, so a failing getter or `tostring`
 * becomes an entry's value and does not end the inspection.
 */
#include "lua/Inspection.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "lua/Box.h"
#include "lua/ClassTables.h"
#include "lua/Member.h"
#include "lua/Module.h"

namespace gamehost::lua {
namespace {

constexpr std::string_view kReadAsText = "local subject, key = ... return subject[key]";

/// The value at that index as `tostring` gives it, or the error that it raised.
std::string TextAt(lua_State* L, int index) {
    if (lua_isboolean(L, index)) return ToText(lua_toboolean(L, index) != 0);
    const int top = lua_gettop(L);
    // Made absolute because the pushes below would shift a relative index: with five values on the
    // stack, -1 becomes 5.
    if (index < 0) index += top + 1;
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, index);
    const bool ok = lua_pcall(L, 1, 1, 0) == 0;
    // Copied before lua_settop drops the string that Lua owns.
    std::string text(TextOr(L, -1, ""));
    lua_settop(L, top);
    return ok ? text : "error: " + text;
}

/// `subject[key]` as text, read as a script reads it.
std::string ReadAsText(lua_State* L, int subject, std::string_view key) {
    const int top = lua_gettop(L);
    // Loading and running the chunk, in place of a plain lua_gettable, puts the access inside
    // lua_pcall, where a getter's error can be caught.
    if (luaL_loadbuffer(L, kReadAsText.data(), kReadAsText.size(), "=(inspect)") != 0) lua_error(L);
    lua_pushvalue(L, subject);
    Push(L, key);
    const bool ok = lua_pcall(L, 2, 1, 0) == 0;
    std::string text = ok ? TextAt(L, -1) : std::string(TextOr(L, -1, ""));
    lua_settop(L, top);
    return ok ? text : "error: " + text;
}

std::string TableKind(lua_State* L, int index) {
    if (!ClassTables::IsClassTable(L, index)) return "table";
    const TypeInfo* type = ClassTables::TypeAt(L, index);
    if (!type) return "static library";
    // Enumerations and classes both have a TypeInfo; having enumerators tells them apart.
    return type->entries.empty() ? "class" : "enumeration";
}

bool Hidden(std::string_view name) {
    return name.starts_with("__") || name.starts_with(".");
}

class Listing {
public:
    // `subject` must be an absolute index, since the walks push values before they use it.
    Listing(lua_State* L, int subject) : L(L), m_subject(subject) {}

    /// The functions and nested tables of a class table.
    void AddOwn(int classTable, bool forObject) {
        lua_pushnil(L);
        while (lua_next(L, classTable) != 0) {
            // lua_next needs its key unchanged, and reading a number key as a string could convert
            // it in place. Keys that are not strings are skipped.
            if (lua_type(L, -2) == LUA_TSTRING) {
                const int value = lua_gettop(L);
                const std::string name(Read<std::string_view>(L, -2));
                if (lua_isfunction(L, value)) {
                    Add(name, Module::IsCallbackConstructor(L, value) ? "callback constructor" : "method",
                        TextAt(L, value), forObject);
                } else if (lua_istable(L, value) && !forObject) {
                    // Nested tables are listed when the subject is a class table, not when it is
                    // an object of the class.
                    Add(name, TableKind(L, value), TextAt(L, value), false);
                }
            }
            // Pops the value and leaves the key, from which lua_next goes on.
            lua_pop(L, 1);
        }
    }

    /// The variables and constants of a class table, read on the subject.
    void AddVariables(int classTable, bool forObject) {
        lua_pushvalue(L, classTable);
        // Works on a copy of the class table, so that the caller's index stays good; the table
        // left on top is popped after the walk.
        ClassTables::ToVariables(L);
        const int variables = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, variables) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                const std::string name(Read<std::string_view>(L, -2));
                const auto* member =
                    lua_islightuserdata(L, -1) ? static_cast<const Member*>(lua_touserdata(L, -1)) : nullptr;
                // A light userdata here is the address of a Member; any other value is the
                // constant itself.
                if (!member) {
                    Add(name, "constant", TextAt(L, -1), false);
                } else if (member->isStatic != forObject) {
                    // An object lists its instance variables and a class table its static ones.
                    // The read goes through the subject even when the variable was found in a
                    // base's table, so the getter gets the real object.
                    Add(name, "variable", ReadAsText(L, m_subject, name), false);
                }
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }

    void AddFields() {
        lua_pushnil(L);
        while (lua_next(L, m_subject) != 0) {
            const int value = lua_gettop(L);
            const std::string kind = lua_istable(L, value)                     ? TableKind(L, value)
                                     : Module::IsCallbackConstructor(L, value) ? "callback constructor"
                                                                               : luaL_typename(L, value);
            // The key may be of any type. TextAt hands `tostring` a copy, so the key stays fit for
            // lua_next.
            Add(TextAt(L, value - 1), kind, TextAt(L, value), false);
            lua_pop(L, 1);
        }
    }

    std::vector<std::shared_ptr<InspectedMember>> Take() {
        // Names are compared as text, so the fields 1, 2 and 10 come out as 1, 10, 2.
        std::ranges::sort(m_entries, {}, &InspectedMember::Name);
        std::vector<std::shared_ptr<InspectedMember>> entries;
        entries.reserve(m_entries.size());
        // Moves the entries out, so a Listing is good for one Take.
        for (InspectedMember& entry : m_entries)
            entries.push_back(std::make_shared<InspectedMember>(std::move(entry)));
        return entries;
    }

private:
    /// A name that a derived class declares hides that of a base.
    void Add(const std::string& name, std::string kind, std::string value, bool hideInternal) {
        // The first entry of a name wins. This relies on Inspect visiting the derived class before
        // its bases, and within a class AddOwn before AddVariables.
        if ((hideInternal && Hidden(name)) || !m_names.insert(name).second) return;
        m_entries.push_back({name, std::move(kind), std::move(value)});
    }

    lua_State* L;
    int m_subject;
    std::set<std::string> m_names;
    std::vector<InspectedMember> m_entries;
};

}  // namespace

std::string Inspection::ToString() const {
    std::string text = Format("{0} ({1})", Subject, Kind);
    // A field x holding 5 gives the line "x (number) = 5".
    for (const auto& entry : Entries) text += Format("\n{0} ({1}) = {2}", entry->Name, entry->Kind, entry->Value);
    return text;
}

std::shared_ptr<Inspection> Inspector::Inspect(const Value& value) {
    const Call call(State::Current());
    lua_State* L = call.L;
    value.Push(L);
    const int subject = lua_gettop(L);
    auto inspection = std::make_shared<Inspection>();
    Listing listing(L, subject);

    if (const Box* box = Box::At(L, subject); box && box->type) {
        inspection->Subject = std::string(box->type->DisplayName());
        inspection->Kind = "object";
        for (const TypeInfo* type = box->type; type; type = type->base) {
            ClassTables::PushClassTable(L, *type);
            // A class without a table adds nothing, but the walk still goes on to its base.
            if (lua_istable(L, -1)) {
                listing.AddOwn(lua_gettop(L), true);
                listing.AddVariables(lua_gettop(L), true);
            }
            lua_pop(L, 1);
        }
    } else if (lua_istable(L, subject)) {
        inspection->Kind = TableKind(L, subject);
        const TypeInfo* type = ClassTables::TypeAt(L, subject);
        // A static library or a plain table has no type to name it, so its text serves.
        inspection->Subject = type ? std::string(type->DisplayName()) : TextAt(L, subject);
        if (ClassTables::IsClassTable(L, subject)) {
            listing.AddOwn(subject, false);
            listing.AddVariables(subject, false);
        } else {
            listing.AddFields();
        }
    } else {
        inspection->Kind = luaL_typename(L, subject);
        inspection->Subject = TextAt(L, subject);
    }
    inspection->Entries = listing.Take();
    return inspection;
}

std::string Inspector::Describe(const Value& value) {
    return Inspect(value)->ToString();
}

}  // namespace gamehost::lua
