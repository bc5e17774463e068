#include "bindings/Bindings.h"
#include "bindings/DelegateFactory.h"

namespace gamehost {
namespace {

using lua::CallbackValue;
using lua::EventChange;

/// Either operand of `+` may be the callback; the other is read as its type.
int Add(lua_State* L) {
    const auto& type = *lua::Read<CallbackValue>(L, lua::Convert<CallbackValue>::Is(L, 1) ? 1 : 2).type;
    CallbackChain sum = type.Read(L, 1);
    sum.Append(type.Read(L, 2));
    return type.Push(L, sum), 1;
}

int Subtract(lua_State* L) {
    const auto& [type, chain] = lua::Read<CallbackValue>(L, 1);
    return type->Push(L, DelegateFactory::RemoveDelegate(chain, type->Read(L, 2))), 1;
}

int Invoke(lua_State* L) {
    const auto& [type, chain] = lua::Read<CallbackValue>(L, 1);
    if (!type->invoke) throw Error("scripts cannot call a callback of this type");
    return type->invoke(L, chain);
}

template <EventChange::Operation Operation>
int ChangeEvent(lua_State* L) {
    const auto* type = lua::Read<EventChange>(L, 1).type;
    return lua::Push(L, EventChange{type, Operation, type->Read(L, 2)}), 1;
}

}  // namespace

void BindCallbacks(Module& globals) {
    globals
        .Struct<CallbackValue>("Stdlib.Callback")
        // (other) A callback that calls both, the left one first; either side may be a function, read as a
        // callback of the same type.
        .Raw("__add", Add)
        // (other) The callback without the first entry that is the other callback or calls the function.
        .Raw("__sub", Subtract)
        // (...args) Calls each entry in turn with the arguments; an error for a type that scripts cannot call.
        .Raw("__call", Invoke)
        // (...args) As calling the callback.
        .Raw("Invoke", Invoke)
        // (other) Whether both are of the same type and hold the same entries.
        .Method<[](const CallbackValue& a, const CallbackValue& b) {
            return a.type == b.type && a.chain == b.chain;
        }>("__eq")
        // The name of the callback's type.
        .Method<[](const CallbackValue& callback) { return callback.type->name; }>("ToString")
        // The number of entries in the chain.
        .Getter<[](const CallbackValue& callback) { return static_cast<int>(callback.chain.List().size()); }>(
            "Count");

    globals
        .Struct<EventChange>("BindingKit.EventObject")
        // (handler) A change that adds the function or the callback to the event, once assigned to it.
        .Raw("__add", ChangeEvent<EventChange::Operation::Add>)
        // (handler) A change that removes the function or the callback from the event, once assigned to it.
        .Raw("__sub", ChangeEvent<EventChange::Operation::Remove>);
}

}  // namespace gamehost
