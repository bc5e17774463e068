#pragma once

#include "base/Callback.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace gamehost {

template <class... Args>
using EngineAction = Callback<struct EngineActionKind, void(Args...)>;

/// true, a number, a text, or an object as {"object": "#Name"}.
template <>
struct FieldTraits<MethodArgument> {
    static void Load(MethodArgument& argument, const DataNode& node);
    static void Copy(MethodArgument& to, const MethodArgument& from, const Remap& remap);
};

/// A call that a template wires to an event: {"target": "#Door:Gate", "method": "Open", "argument": 2}. Without
/// an "argument" the method gets the event's own value; an object is passed as {"object": "#Name"}.
struct WiredCall {
    Handle<Object> target;
    std::string method;
    MethodArgument argument;

    /// Does nothing once the target is destroyed.
    void Invoke(const MethodArgument& eventValue) const;
};

template <>
struct FieldTraits<WiredCall> {
    static void Load(WiredCall& call, const DataNode& node);
    static void Copy(WiredCall& to, const WiredCall& from, const Remap& remap);
};

/// An event of a component. As a design-time field it is a list of wired calls; listeners are added at run time
/// and are not copied with the component. Copies of an event share their listeners, which is how scripts hold one.
template <class... Args>
class EngineEvent {
public:
    using Listener = EngineAction<Args...>;

    void AddListener(const Listener& listener) { m_state->listeners += listener; }
    void RemoveListener(const Listener& listener) { m_state->listeners -= listener; }
    /// Leaves the wired calls.
    void RemoveAllListeners() { m_state->listeners = {}; }

    /// The wired calls, then the listeners. An error reaches the caller.
    void Invoke(const Args&... arguments) const {
        const State state = *m_state;
        for (const WiredCall& call : state.wired) call.Invoke(ValueOf(arguments...));
        state.listeners(arguments...);
    }

    std::vector<WiredCall>& WiredCalls() const { return m_state->wired; }

    bool operator==(const EngineEvent&) const = default;

private:
    struct State {
        std::vector<WiredCall> wired;
        Listener listeners;
    };

    static MethodArgument ValueOf(const auto&...) { return {}; }
    static MethodArgument ValueOf(const bool& value) { return value; }
    static MethodArgument ValueOf(const int& value) { return static_cast<double>(value); }
    static MethodArgument ValueOf(const float& value) { return static_cast<double>(value); }
    static MethodArgument ValueOf(const OptionalText& value) { return value.value_or(""); }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

template <class Event>
    requires requires(const Event& event) { event.WiredCalls(); }
struct FieldTraits<Event> {
    static void Load(Event& event, const DataNode& node) {
        FieldTraits<std::vector<WiredCall>>::Load(event.WiredCalls(), node);
    }
    static void Copy(Event& to, const Event& from, const Remap& remap) {
        Fields::Copy(to.WiredCalls(), from.WiredCalls(), remap);
    }
};

}  // namespace gamehost
