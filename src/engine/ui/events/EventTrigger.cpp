/*
 * Holds the listeners of one object by event type and passes an event to the entry of its type, if
 * there is one. The same map is loaded from a record of event names and copied along with the
 * component.
 */
#include "engine/ui/events/EventTrigger.h"

namespace gamehost {

void EventTrigger::Raise(EventType type, BaseEventData& data) const {
    // Looked up with `find`, as `[]` would add an empty entry here and `Has` would then claim the
    // type.
    if (const auto entry = m_entries.find(type); entry != m_entries.end())
        entry->second.Invoke(data.shared_from_this());
}

void EventTrigger::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Events", m_entries);
}

void FieldTraits<EventTrigger::Entries>::Load(EventTrigger::Entries& entries, const DataNode& node) {
    for (const auto& [name, calls] : node.Members()) {
        const auto type = ParseEnum<EventType>(name);
        if (!type) calls.Reject("there is no such event");
        FieldTraits<EventTrigger::Event>::Load(entries[*type], calls);
    }
}

void FieldTraits<EventTrigger::Entries>::Copy(EventTrigger::Entries& to, const EventTrigger::Entries& from,
                                              const Remap& remap) {
    // Listeners are not copied, and an entry without any would swallow the copy's events.
    for (const auto& [type, event] : from)
        if (!event.WiredCalls().empty()) Fields::Copy(to[type], event, remap);
}

}  // namespace gamehost
