#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/events/PointerEventData.h"

namespace gamehost {

enum class EventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PrepareDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
};

/// Hands events to scripts and wired calls. It takes only the kinds of event that it has an entry for, so one that
/// listens for clicks leaves drags to the scroll view around it.
class EventTrigger final : public Behaviour {
public:
    /// Always carries a `PointerEventData`, which is blank for the two selection events.
    using Event = EngineEvent<std::shared_ptr<BaseEventData>>;

    /// The entry of that type, made if there is none.
    Event& On(EventType type) { return m_entries[type]; }
    void Clear() { m_entries.clear(); }

    bool Has(EventType type) const { return m_entries.contains(type); }
    void Raise(EventType type, BaseEventData& data) const;

    using Entries = std::map<EventType, Event>;
    void Describe(Fields& fields) override;

private:
    Entries m_entries;
};

/// A record from event type to wired calls.
template <>
struct FieldTraits<EventTrigger::Entries> {
    static void Load(EventTrigger::Entries& entries, const DataNode& node);
    static void Copy(EventTrigger::Entries& to, const EventTrigger::Entries& from, const Remap& remap);
};

}  // namespace gamehost
