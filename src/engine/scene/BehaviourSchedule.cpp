#include "engine/scene/BehaviourSchedule.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace gamehost {
namespace {

/// A behaviour with its step. The walk reads only these, in a row: a behaviour's own memory, wherever it lies
/// on the heap, is reached by its own step alone.
struct Entry {
    Behaviour* behaviour;
    void (*step)(Object&);
};

/// A removed behaviour leaves a null behind, so that a list can change while it is walked.
struct StepList {
    std::vector<Entry> entries;
    bool hasGaps = false;
};

/// For the overrides that their class cannot reach.
constexpr std::array<void (*)(Object&), 3> kVirtualSteps = {
    [](Object& object) { static_cast<Behaviour&>(object).OnPhysicsStep(); },
    [](Object& object) { static_cast<Behaviour&>(object).OnFrame(); },
    [](Object& object) { static_cast<Behaviour&>(object).OnLateFrame(); },
};
std::array<StepList, kVirtualSteps.size()> lists;
std::vector<Handle<Behaviour>> waiting;

}  // namespace

void BehaviourSchedule::Add(Behaviour& behaviour) {
    if (behaviour.m_started) {
        Enlist(behaviour);
    } else {
        waiting.emplace_back(behaviour);
    }
}

void BehaviourSchedule::Enlist(Behaviour& behaviour) {
    for (std::size_t step = 0; step < lists.size(); ++step) {
        if ((behaviour.Class().frameSteps >> step & 1) == 0) continue;
        auto* const call = behaviour.Class().steps[step];
        behaviour.m_slots[step] = static_cast<int>(lists[step].entries.size());
        lists[step].entries.push_back({&behaviour, call ? call : kVirtualSteps[step]});
    }
}

void BehaviourSchedule::Remove(Behaviour& behaviour) {
    for (std::size_t step = 0; step < lists.size(); ++step) {
        const int slot = std::exchange(behaviour.m_slots[step], -1);
        if (slot < 0) continue;
        lists[step].entries[slot].behaviour = nullptr;
        lists[step].hasGaps = true;
    }
}

void BehaviourSchedule::StartWaiting() {
    auto starting = std::exchange(waiting, {});
    std::erase(starting, Handle<Behaviour>());
    std::ranges::sort(starting, {}, [](const auto& behaviour) { return behaviour->InstanceId(); });
    for (const auto& handle : starting) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour || !behaviour->m_running || std::exchange(behaviour->m_started, true)) continue;
        Enlist(*behaviour);
        Guard([&] { behaviour->OnStart(); });
    }
}

void BehaviourSchedule::Run(FrameStep step) {
    const auto index = static_cast<std::size_t>(step);
    auto& [entries, hasGaps] = lists[index];
    if (std::exchange(hasGaps, false)) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.behaviour; });
        for (int slot = 0; const Entry& entry : entries) entry.behaviour->m_slots[index] = slot++;
    }
    // Those that join during the walk wait for the next one, so none runs twice.
    for (std::size_t slot = 0, count = entries.size(); slot < count; ++slot) {
        if (const auto [behaviour, call] = entries[slot]; behaviour) Guard([&] { call(*behaviour); });
    }
}

}  // namespace gamehost
