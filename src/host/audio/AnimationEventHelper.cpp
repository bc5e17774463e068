/*
 * Turns an animation event's name into script events and sounds. `OnCreate` indexes the two edited
 * lists by event name, and `Fire` reads only those maps, so later edits to the lists do not change
 * what it does. Sounds go through `Play`, which either plays at once or starts a routine that
 * comes back to `Play` after the delay.
 */
#include "host/audio/AnimationEventHelper.h"

#include "base/Error.h"
#include "engine/scene/Methods.h"
#include "host/core/EventManager.h"

namespace gamehost {
namespace {

// The entry is taken by value because the caller's copy may be gone before the wait ends. The
// handle is tested afterwards since the object may be gone too, and `false` keeps the delay from
// starting again.
Routine PlayLater(Handle<AnimationEventHelper> self, AnimationEventHelper::CueEffect entry) {
    co_await Seconds{entry.delayTime};
    if (self) self->Play(entry, false);
}

// The index is 64 bits wide so that a neighbour's position can be formed without overflow: moving
// entry 0 forward asks for -1, which is refused here.
void CheckIndex(std::int64_t index, std::size_t size) {
    if (index < 0 || index >= static_cast<std::int64_t>(size)) throw Error("there is no entry {0}", index);
}

}  // namespace

void AnimationEventHelper::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("showCueEffect", showCueEffect);
    fields("cueEffects", cueEffects);
    fields("EventInfoList", EventInfoList);
    fields("showEventInfo", showEventInfo);
    fields("EventNameList", EventNameList);
    fields("EventIndexList", EventIndexList);
}

void AnimationEventHelper::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("Fire", [this](const std::string& name) { Fire(name); });
}

void AnimationEventHelper::OnCreate() {
    for (const EvtInfo& info : EventInfoList) {
        m_EventInfoDictionary[info.name].push_back(info.arg);
        // Sounds are collected once per name. If "step" is listed with arguments "L" and "R" and
        // has one sound, `Fire` raises two script events but plays the sound once.
        if (EventCueEffectDictionary.contains(info.name)) continue;
        auto& sounds = EventCueEffectDictionary[info.name];
        for (const CueEffect& entry : cueEffects)
            if (!entry.cueName.empty() && !entry.evtType.empty() && entry.evtType == info.name)
                sounds.push_back(entry);
    }
}

void AnimationEventHelper::Fire(const std::string& name) {
    const auto arguments = m_EventInfoDictionary.find(name);
    if (arguments == m_EventInfoDictionary.end()) return;
    // Both loops run over copies, so they do not hold on to the map's own vectors while handlers
    // run.
    for (const std::string& argument : std::vector(arguments->second))
        EventManager::FireScriptEvent("EVT_ANIMATION", name, argument);
    for (const CueEffect& entry : std::vector(EventCueEffectDictionary[name])) Play(entry, true);
}

void AnimationEventHelper::Play(const CueEffect& entry, bool isDelay) {
    // A zero or negative delay plays at once, without a routine.
    if (!isDelay || entry.delayTime <= 0) return entry.PlayNow();
    StartRoutine(PlayDelay(entry));
}

Routine AnimationEventHelper::PlayDelay(const CueEffect& entry) {
    return PlayLater(this, entry);
}

AnimationEventHelper::EvtInfo& AnimationEventHelper::AddEventInfo() {
    EventNameList.emplace_back();
    // The size is read before the entry is added, so with two entries present the new one gets
    // index 2.
    EventIndexList.push_back(static_cast<int>(EventInfoList.size()));
    // The reference is good only until the list next changes its storage, for example by growing.
    return EventInfoList.emplace_back();
}

void AnimationEventHelper::RemoveEventInfo(int idx) {
    CheckIndex(idx, EventInfoList.size());
    EventInfoList.erase(EventInfoList.begin() + idx);
    // The parallel lists may be shorter than `EventInfoList`, so each is trimmed only where it
    // reaches this position.
    if (idx < std::ssize(EventNameList)) EventNameList.erase(EventNameList.begin() + idx);
    if (idx < std::ssize(EventIndexList)) EventIndexList.erase(EventIndexList.begin() + idx);
}

AnimationEventHelper::CueEffect& AnimationEventHelper::AddCueEffect() {
    return cueEffects.emplace_back();
}

void AnimationEventHelper::RemoveCueEffect(int idx) {
    CheckIndex(idx, cueEffects.size());
    cueEffects.erase(cueEffects.begin() + idx);
}

void AnimationEventHelper::SwapCues(std::int64_t a, std::int64_t b) {
    // Both positions are checked before the swap, so a bad one leaves the order as it was.
    CheckIndex(a, cueEffects.size());
    CheckIndex(b, cueEffects.size());
    std::swap(cueEffects[a], cueEffects[b]);
}

}  // namespace gamehost
