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
    globals.Struct<CallbackValue>("Stdlib.Callback")
        .Raw("__add", Add)
        .Raw("__sub", Subtract)
        .Raw("__call", Invoke)
        .Raw("Invoke", Invoke)
        .Method<[](const CallbackValue& a, const CallbackValue& b) {
            return a.type == b.type && a.chain == b.chain;
        }>("__eq")
        .Method<[](const CallbackValue& callback) { return callback.type->name; }>("ToString")
        .Getter<[](const CallbackValue& callback) { return static_cast<int>(callback.chain.List().size()); }>(
            "Count");

    globals.Struct<EventChange>("BindingKit.EventObject")
        .Raw("__add", ChangeEvent<EventChange::Operation::Add>)
        .Raw("__sub", ChangeEvent<EventChange::Operation::Remove>);
}

}  // namespace gamehost
