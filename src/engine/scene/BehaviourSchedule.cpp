#include "engine/scene/BehaviourSchedule.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace gamehost {
namespace {

/// A removed behaviour leaves a null behind, so that a list can change while it is walked.
struct StepList {
    std::vector<Behaviour*> behaviours;
    bool hasGaps = false;
};

constexpr std::array kSteps = {&Behaviour::OnPhysicsStep, &Behaviour::OnFrame, &Behaviour::OnLateFrame};
std::array<StepList, kSteps.size()> lists;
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
        behaviour.m_slots[step] = static_cast<int>(lists[step].behaviours.size());
        lists[step].behaviours.push_back(&behaviour);
    }
}

void BehaviourSchedule::Remove(Behaviour& behaviour) {
    for (std::size_t step = 0; step < lists.size(); ++step) {
        const int slot = std::exchange(behaviour.m_slots[step], -1);
        if (slot < 0) continue;
        lists[step].behaviours[slot] = nullptr;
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
    auto& [behaviours, hasGaps] = lists[index];
    if (std::exchange(hasGaps, false)) {
        std::erase(behaviours, nullptr);
        for (int slot = 0; Behaviour * behaviour : behaviours) behaviour->m_slots[index] = slot++;
    }
    // Those that join during the walk wait for the next one, so none runs twice.
    for (std::size_t slot = 0, count = behaviours.size(); slot < count; ++slot) {
        if (Behaviour* behaviour = behaviours[slot]) Guard([&] { (behaviour->*kSteps[index])(); });
    }
}

}  // namespace gamehost
