/*
 * Registers the callback types of the CallbackTypes() table, declares their script constructors,
 * and makes and removes callbacks that wrap script functions. Init has to run before
 * CreateDelegate, which throws for an unregistered type. Removal builds on WithoutFirst, which
 * edits a copied list and returns a new chain.
 */
#include "bindings/DelegateFactory.h"

#include <algorithm>

#include "bindings/CallbackTypes.h"

namespace gamehost {
namespace {

// Null for an entry that is not a script's, such as one added by C++ code.
const lua::ScriptAdapter* AsAdapter(const CallbackChain::Entry& entry) {
    return dynamic_cast<const lua::ScriptAdapter*>(entry.get());
}

CallbackChain WithoutFirst(const CallbackChain& callback, const auto& matches) {
    CallbackChain::Entries entries = callback.List();
    if (const auto first = std::ranges::find_if(entries, matches); first != entries.end()) entries.erase(first);
    return CallbackChain(std::move(entries));
}

}  // namespace

void DelegateFactory::Init() {
    for (const CallbackRow& row : CallbackTypes()) row.install(row.name);
}

int DelegateFactory::Count() {
    // By type, so that two rows with one C++ type would show.
    const auto isRegistered = [](const CallbackRow& row) { return row.type->name == row.name; };
    return static_cast<int>(std::ranges::count_if(CallbackTypes(), isRegistered));
}

void DelegateFactory::BindConstructors(const lua::Module& globals) {
    for (const CallbackRow& row : CallbackTypes()) globals.CallbackConstructor(row.name, *row.type);
}

CallbackChain DelegateFactory::CreateDelegate(const lua::CallbackType& type, lua::Function func) {
    return type.Create({std::move(func)});
}

CallbackChain DelegateFactory::CreateDelegate(const lua::CallbackType& type, lua::Function func, lua::Table self) {
    return type.Create({std::move(func), std::move(self), true});
}

CallbackChain DelegateFactory::RemoveDelegate(const CallbackChain& callback, const lua::Function& func) {
    return WithoutFirst(callback, [&](const auto& entry) {
        // The first test makes an empty function remove nothing.
        return func && AsAdapter(entry) && AsAdapter(entry)->target.function == func;
    });
}

CallbackChain DelegateFactory::RemoveDelegate(CallbackChain callback, const CallbackChain& removed) {
    // Only a lone script entry is handled here; longer chains and host callbacks go to Remove
    // below.
    if (removed.List().size() == 1 && AsAdapter(removed.List().front()))
        return WithoutFirst(callback, [&](const auto& entry) { return entry == removed.List().front(); });
    callback.Remove(removed);
    return callback;
}

}  // namespace gamehost
