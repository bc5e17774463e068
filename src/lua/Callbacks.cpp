#include "lua/Callbacks.h"

#include <map>
#include <tuple>

#include <boost/core/demangle.hpp>

#include "lua/Member.h"

namespace gamehost::lua {
namespace {

/// The live adapters, held weakly.
class AdapterCache {
public:
    CallbackChain::Entry Obtain(const CallbackType& type, ScriptTarget target) {
        if (m_adapters.size() >= m_nextSweep) {
            std::erase_if(m_adapters, [](const auto& entry) { return entry.second.expired(); });
            m_nextSweep = 2 * m_adapters.size() + 64;
        }
        auto& known = m_adapters[{&type, target.function.Identity(), target.self.Identity(), target.withSelf}];
        auto adapter = known.lock();
        // A function of a new state may lie where one of a closed state lay.
        if (!adapter || !adapter->IsLive()) known = adapter = type.adapt(std::move(target));
        return adapter;
    }

private:
    using Key = std::tuple<const CallbackType*, const void*, const void*, bool>;

    std::map<Key, std::weak_ptr<const CallbackTarget>> m_adapters;
    std::size_t m_nextSweep = 0;
};

AdapterCache cache;

}  // namespace

CallbackChain CallbackType::Create(ScriptTarget target) const {
    if (!adapt) throw Error("Delegate {0} not register", boost::core::demangle(identity.name()));
    return CallbackChain({target.function ? cache.Obtain(*this, std::move(target)) : doNothing()});
}

bool CallbackType::Is(lua_State* L, int index) const {
    return lua_isnoneornil(L, index) ||
           (Convert<CallbackValue>::Is(L, index) && lua::Read<CallbackValue>(L, index).type == this);
}

CallbackChain CallbackType::Read(lua_State* L, int index) const {
    if (lua_isfunction(L, index)) return Create({Function(L, index)});
    if (!Is(L, index)) throw TypeError(L, index, name.empty() ? "function" : name);
    return lua_isnoneornil(L, index) ? CallbackChain() : lua::Read<CallbackValue>(L, index).chain;
}

void CallbackType::Push(lua_State* L, const CallbackChain& chain) const {
    chain ? lua::Push(L, CallbackValue{this, chain}) : lua_pushnil(L);
}

void EventChange::Apply(lua_State* L, int index, const CallbackType& type, CallbackChain& event) {
    if (!Box::At(L, index)) throw EventMisuse();
    const EventChange& change = Read<EventChange>(L, index);
    if (change.type != &type) throw TypeError(L, index, Format("an event of {0}", type.name));
    if (change.operation == Operation::Add) event.Append(change.chain);
    if (change.operation == Operation::Remove) event.Remove(change.chain);
}

}  // namespace gamehost::lua
