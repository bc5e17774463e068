/*
 * Keeps a record of what is declared to scripts, and turns stack values into script text. The live
 * object is reached through one static pointer, set by the constructor and cleared by the
 * destructor. Open finds or makes a class by path, and AddForm then gathers the overloads of a
 * name under one member. Spell uses no recorded state: it takes its value from the Lua stack.
 */
#include "lua/Declarations.h"

#include <algorithm>

#include "base/Format.h"

namespace gamehost::lua {

Declarations::Declarations() {
    // The pointer still belongs to the earlier object after this throw, since no destructor runs
    // for an object whose constructor threw.
    if (recording) throw Error("declarations are being recorded already");
    recording = this;
}

Declarations::~Declarations() {
    recording = nullptr;
}

Declarations::Class& Declarations::Open(std::string_view path, const TypeInfo* type) {
    auto found = std::ranges::find(classes, path, &Class::path);
    // Adding at the end of a deque leaves references from earlier calls valid.
    if (found == classes.end()) found = classes.insert(found, Class{std::string(path)});
    if (type) found->type = type;
    return *found;
}

void Declarations::Class::AddForm(std::string_view name, Form form) {
    auto member = std::ranges::find(members, name, &Member::name);
    if (member == members.end()) member = members.insert(member, Member{std::string(name)});
    member->forms.push_back(std::move(form));
}

std::string Declarations::Spell(lua_State* L) {
    std::string text;
    switch (lua_type(L, -1)) {
        case LUA_TNIL: text = "nil"; break;
        case LUA_TBOOLEAN: text = lua_toboolean(L, -1) ? "true" : "false"; break;
        case LUA_TNUMBER: {
            // A default written in C++ as a float is spelled as the float it was: 0.01, not 0.009999999776482582.
            const double number = lua_tonumber(L, -1);
            const auto single = static_cast<float>(number);
            // 0.1 as a double equals no float, so it keeps its double spelling.
            text = static_cast<double>(single) == number ? ToText(single) : ToText(number);
            break;
        }
        case LUA_TSTRING: text = Format("\"{0}\"", lua_tostring(L, -1)); break;
        default:
            if (const Box* box = Box::At(L, -1); box && !box->type->entries.empty()) {
                const int value = *static_cast<const int*>(Box::PointerAt(L, -1, *box->type));
                // A value without an entry, say 7, is spelled as a call, `IntToEnum(7)`.
                const auto entry = std::ranges::find(box->type->entries, value, &EnumEntry::value);
                text = entry == box->type->entries.end() ? Format("{0}.IntToEnum({1})", box->type->name, value)
                                                         : Format("{0}.{1}", box->type->name, entry->name);
            } else if (box) {
                // A vector prints its components in the order of its constructor: "(0.5, 0.5)".
                lua_getglobal(L, "tostring");
                lua_pushvalue(L, -2);
                const bool printed = lua_pcall(L, 1, 1, 0) == 0 && lua_isstring(L, -1);
                const std::string_view components = printed ? lua_tostring(L, -1) : "";
                const bool listed = components.starts_with('(') && components.ends_with(')');
                text = Format(listed ? "{0}.New{1}" : "{0}(...)", box->type->DisplayName(), components);
                // A failed call also leaves one value, its error. `components` points into that
                // value, so it is popped after `text` is built.
                lua_pop(L, 1);
            } else {
                text = luaL_typename(L, -1);
            }
    }
    lua_pop(L, 1);
    return text;
}

}  // namespace gamehost::lua
