/*
 * Carries calls and variable accesses from Lua to the host functions behind a Member. Closures
 * hold the member's address in their first upvalue; Dispatch, Get and Set recover the member from
 * it and run its code inside Guarded. A call with the full number of arguments of a lone form goes
 * straight to that form, while others go through Choose, which depends on the order that AddForm
 * keeps. PushMessage and Describe word the errors in terms of the member.
 */
#include "lua/Member.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace gamehost::lua {
namespace {

bool SameParameter(const Form::Parameter* a, const Form::Parameter* b) {
    // Two parameters count as the same when they share the function that checks an argument,
    // whatever their ranks.
    return a && b && a->accepts == b->accepts;
}

bool IsTriedBefore(const Form& a, const Form& b) {
    // Forms with a variadic tail go last, since they admit more counts and would take calls meant
    // for a fixed form.
    if (a.variadic != b.variadic) return b.variadic;
    for (std::size_t i = 0; i < std::min(a.parameters.size(), b.parameters.size()); ++i)
        if (!SameParameter(&a.parameters[i], &b.parameters[i])) return a.parameters[i].rank < b.parameters[i].rank;
    // Neither goes first when the shared parameters are alike, so AddForm leaves them in order of
    // declaration.
    return false;
}

// The first upvalue of a function that calls a member holds the member's address: the interpreter reads a full
// userdata more quickly than a light one.

void PushAddress(lua_State* L, const Member& member) {
    *static_cast<const Member**>(lua_newuserdata(L, sizeof(Member*))) = &member;
}

const Member& UpvalueMember(lua_State* L) {
    return **static_cast<const Member* const*>(lua_touserdata(L, lua_upvalueindex(1)));
}

template <int (Member::*Access)(lua_State*) const>
int Accessor(lua_State* L) {
    return (UpvalueMember(L).*Access)(L);
}

bool IsNilOrDestroyed(lua_State* L, int index) {
    Box* box = Box::At(L, index);
    // A box can outlive its engine object; scripts then get the same message as for nil.
    return lua_isnoneornil(L, index) || (box && box->kind == Box::Kind::EngineObject && !box->EngineObject());
}

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Members come class by class, so that the owner is almost always the last one. States may be made on any thread.
std::string_view Interned(std::string_view owner) {
    // The views returned point into the set's strings. Nothing is erased here and rehashing does
    // not move the strings, so a member can keep its view.
    static std::mutex mutex;
    static std::unordered_set<std::string, TextHash, std::equal_to<>> owners;
    thread_local std::string_view last;
    if (owner == last) return last;
    const std::lock_guard lock(mutex);
    const auto known = owners.find(owner);
    return last = known != owners.end() ? *known : *owners.emplace(owner).first;
}

int RefuseAccess(lua_State* L, const Member& member, const char* refusal) {
    luaL_where(L, 1);
    // Pushed with its length, since a string view need not end in a null character.
    lua_pushlstring(L, member.owner.data(), member.owner.size());
    lua_pushfstring(L, ".%s %s", member.name.c_str(), refusal);
    lua_concat(L, 3);
    return lua_error(L);
}

std::string Describe(lua_State* L, const std::exception& error, const Member& member) {
    // A member without forms is a variable or an event, and the wording below depends on that.
    const bool isVariable = member.forms.empty();
    // Tested first, so that a missing object is reported as such whatever error the access raised.
    if (isVariable && !member.isStatic && IsNilOrDestroyed(L, 1))
        return Format("attempt to index {0} on a nil value", member.name);
    if (dynamic_cast<const EventMisuse*>(&error)) {
        return Format(
            "The event '{0}.{1}' can only appear on the left hand side of += or -= when used outside of the type "
            "'{0}'",
            member.owner, member.name);
    }
    if (const auto* missing = dynamic_cast<const MissingObject*>(&error); missing && missing->Index() >= 1) {
        if (isVariable)
            return Format("{0}.{1} cannot be set to nil: it needs {2}", member.owner, member.name,
                          missing->Expected());
        return Format("{0}.{1} needs {2} as argument #{3}, not nil", member.owner, member.name,
                      missing->Expected(), missing->Index());
    }
    const auto* mismatch = dynamic_cast<const TypeError*>(&error);
    // An index below 1 names no argument, so the error's own message is used.
    if (!mismatch || mismatch->Index() < 1) return MessageOf(error);
    if (isVariable) return Format("bad value for '{0}' ({1})", member.name, error);
    return Format("bad argument #{0} to '{1}' ({2})", mismatch->Index(), member.name, error);
}

}  // namespace

int Form::MinCount() const {
    // Three parameters with one default need 2 arguments. The variadic parameter may receive none
    // and is not counted; placeholders are added on top.
    return static_cast<int>(parameters.size() - defaults.size()) - (variadic ? 1 : 0) + placeholders;
}

bool Form::Admits(int count) const {
    // With a minimum of 2 and one default, 2 or 3 arguments are admitted; a variadic form has no
    // upper limit.
    return count >= MinCount() && (variadic || count <= MinCount() + std::ssize(defaults));
}

const Form::Parameter* Form::At(int index) const {
    // Indices start at 1, as on the Lua stack.
    if (index <= std::ssize(parameters)) return &parameters[index - 1];
    return variadic ? &parameters.back() : nullptr;
}

Member& Member::New(State& state, std::string_view owner, std::string_view name) {
    // Closures keep this address, so the member must not move while they can still be called.
    return state.m_members.emplace_back(state, Interned(owner), std::string(name));
}

void Member::AddForm(Form form) {
    const auto place = std::ranges::find_if(forms, [&](const Form& other) { return IsTriedBefore(form, other); });
    const Form& added = *forms.insert(place, std::move(form));
    // Recomputed with each added form: a second overload sets both counts to -1, which no argument
    // count equals, and so turns the shortcuts off.
    exactCount = forms.size() == 1 && !added.variadic && added.defaults.empty() ? added.MinCount() : -1;
    exactInvoke = exactCount >= 0 ? added.invoke : nullptr;
    fullCount =
        forms.size() == 1 && !added.variadic ? added.MinCount() + static_cast<int>(added.defaults.size()) : -1;
    fullInvoke = fullCount >= 0 ? added.invoke : nullptr;
}

void Member::PushFunction(lua_State* L, const void* own) {
    PushAddress(L, *this);
    if (own) lua_pushlightuserdata(L, const_cast<void*>(own));
    // The member must stay the first upvalue, where UpvalueMember and OfFunction look for it;
    // `own` comes second.
    lua_pushcclosure(L, Dispatch, own ? 2 : 1);
}

Member* Member::OfFunction(lua_State* L, int index) {
    // Comparing the C function proves what the upvalue holds before it is cast. The accessor
    // closures are other functions and give null.
    if (lua_tocfunction(L, index) != Dispatch) return nullptr;
    lua_getupvalue(L, index, 1);
    Member* const member = *static_cast<Member**>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return member;
}

void Member::PushAccessors(lua_State* L) const {
    PushAddress(L, *this);
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, Accessor<&Member::Get>, 1);
    lua_insert(L, -2);
    // Leaves the getter below the setter; both share one userdata.
    lua_pushcclosure(L, Accessor<&Member::Set>, 1);
}

int Member::Dispatch(lua_State* L) {
    const Member& member = UpvalueMember(L);
    const auto body = [&] {
        const int count = lua_gettop(L);
        // With all arguments given there is nothing to choose and no default to push, so the form
        // is invoked at once.
        return count == member.fullCount ? member.fullInvoke(L) : member.CallChosenForm(L, count);
    };
    return Guarded(L, member.state, body, &member);
}

int Member::CallChosenForm(lua_State* L, int count) const {
    const Form* form = Choose(L, count);
    if (!form && name == "New") throw Error("invalid arguments to ctor method: {0}.New", owner);
    // `exactCount` is set for a lone form without defaults, so the number of arguments is what was
    // wrong.
    if (!form && exactCount >= 0) throw Error("no overload for method takes '{0}' arguments", count);
    if (!form) throw Error("invalid arguments to method: {0}.{1}", owner, name);

    // Pushes the defaults for the arguments left out. With a minimum of 1 and two defaults, a call
    // with 2 arguments starts at `given` 1 and pushes just the second default.
    for (int given = count - form->MinCount(); given < std::ssize(form->defaults); ++given)
        form->defaults[given].Push(L);
    return form->invoke(L);
}

const Form* Member::Choose(lua_State* L, int count) const {
    const auto admits = [count](const Form& form) { return form.Admits(count); };
    const auto first = std::ranges::find_if(forms, admits);
    if (first == forms.end()) return nullptr;
    const std::span rivals(first, forms.end());
    // A lone candidate is taken without checking types, so that reading its arguments reports
    // exactly which one is wrong.
    if (std::ranges::count_if(rivals, admits) == 1) return &*first;

    // Arguments that all rivals read alike are left to the reading, which reports them better.
    int index = 1;
    // For (number, string) and (number, boolean) the first argument cannot decide, so checking
    // starts at the second.
    const auto agrees = [&](const Form& form) {
        return !admits(form) || SameParameter(form.At(index), first->At(index));
    };
    while (index <= count && std::ranges::all_of(rivals, agrees)) ++index;

    for (const Form& form : rivals) {
        bool fits = admits(form);
        // An argument past the form's parameters, which placeholders allow, has nothing to be
        // checked against and passes.
        for (int at = index; fits && at <= count; ++at) fits = !form.At(at) || form.At(at)->accepts(L, at);
        if (fits) return &form;
    }
    return nullptr;
}

int Member::Get(lua_State* L) const {
    // Without a getter the variable is write-only, and the read ends in a Lua error.
    if (!get) return RefuseAccess(L, *this, "cannot be read");
    return Guarded(L, state, [&] { return get(L); }, this);
}

int Member::Set(lua_State* L) const {
    if (!set) return RefuseAccess(L, *this, "is read-only");
    return Guarded(L, state, [&] { return set(L); }, this);
}

void Member::PushMessage(lua_State* L, const std::exception& error, const Member* member) {
    const std::string message = member ? Describe(L, error, *member) : MessageOf(error);
    // An error of a script that the host called already says where it happened.
    luaL_where(L, 1);
    // The empty string then stands in for the position when the two top values are joined. The
    // position stays on the stack below the message, so callers should rely on the top value
    // alone.
    if (message.find("\nstack traceback:") != std::string::npos) lua_pushliteral(L, "");
    Push(L, message);
    lua_concat(L, 2);
}

}  // namespace gamehost::lua
