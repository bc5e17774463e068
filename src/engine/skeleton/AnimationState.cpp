#include "engine/skeleton/AnimationState.h"

#include <cmath>

#include "base/Error.h"
#include "base/Text.h"

namespace gamehost {
namespace {

/// A long stall runs a short loop round this often at most; the rest is skipped.
constexpr int kMostRounds = 100;
/// Besides the entries queued before a step, a track moves on to this many in one step at most. Entries of no
/// length that listeners queue as they pass, as one that queues an empty animation again when it completes, would
/// otherwise never let the step end; the rest wait for the next step.
constexpr std::size_t kMostQueuedInStep = 100;

}  // namespace

std::shared_ptr<TrackEntry> AnimationState::Play(int track, const std::string& animation, bool loop) {
    auto entry = Make(track, animation, loop);
    Stop(track);
    return m_current[track] = entry;
}

std::shared_ptr<TrackEntry> AnimationState::Queue(int track, const std::string& animation, bool loop,
                                                  float delay) {
    auto entry = Make(track, animation, loop);
    entry->Delay = std::isfinite(delay) ? std::max(delay, 0.0f) : 0;
    if (!m_current[track]) return m_current[track] = entry;
    m_queued[track].push_back({entry, entry->Delay});
    return entry;
}

void AnimationState::Stop(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= m_current.size()) return;
    m_queued[track].clear();
    End(track);
}

void AnimationState::StopAll() {
    for (std::size_t track = 0; track < m_current.size(); ++track) Stop(static_cast<int>(track));
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < m_current.size() ? m_current[track] : nullptr;
}

void AnimationState::Update(float seconds) {
    const float scaled = seconds * TimeScale;
    const float step = std::isfinite(scaled) ? std::max(scaled, 0.0f) : 0;
    // By index: a listener may start tracks.
    for (std::size_t track = 0; track < m_current.size(); ++track) Advance(static_cast<int>(track), step);
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& animation, bool loop) const {
    if (track < 0 || track > 63) throw Error("there is no track {0}: tracks run from 0 to 63", track);
    const AnimationData* data = m_data->FindAnimation(animation);
    if (!data) throw Error("the skeleton {0} has no animation {1}", m_data->Name(), Quoted(animation));
    const_cast<AnimationState*>(this)->Grow(track);
    auto entry = std::make_shared<TrackEntry>();
    entry->Animation = animation;
    entry->Track = track;
    entry->Loop = loop;
    entry->m_data = data;
    return entry;
}

void AnimationState::Grow(int track) {
    if (static_cast<std::size_t>(track) >= m_current.size()) {
        m_current.resize(track + 1);
        m_queued.resize(track + 1);
    }
}

void AnimationState::Advance(int track, float seconds) {
    // One entry after another while each ends within the step. The entry that reaches the bound starts with the
    // next step, and what is left of this one is dropped.
    const std::size_t most = m_queued[track].size() + kMostQueuedInStep;
    std::optional<float> left = seconds;
    for (std::size_t entries = 0; left && entries <= most; ++entries) left = AdvanceEntry(track, *left);
}

std::optional<float> AnimationState::AdvanceEntry(int track, float seconds) {
    const auto entry = m_current[track];
    if (!entry) return std::nullopt;
    const auto replaced = [&] { return m_current[track] != entry; };
    const bool first = !std::exchange(entry->m_started, true);
    if (first) {
        Started(entry);
        if (replaced()) return std::nullopt;
    }

    const float duration = entry->Data().duration;
    float from = entry->Time;
    float to = from + seconds;
    bool includeFrom = first;
    // What is left of the step once the entry has completed, for the one queued after it.
    float spare = entry->m_completed ? seconds : 0;
    if (entry->Loop && duration > 0) {
        for (int round = 0; to >= duration; ++round) {
            FireEvents(entry, from, duration, includeFrom);
            if (replaced()) return std::nullopt;
            entry->m_completed = true;
            Completed(entry);
            if (replaced()) return std::nullopt;
            to = round < kMostRounds ? to - duration : std::fmod(to, duration);
            from = 0;
            includeFrom = true;
            spare = to;
        }
        FireEvents(entry, from, to, includeFrom);
        if (replaced()) return std::nullopt;
        entry->Time = to;
    } else {
        FireEvents(entry, from, std::min(to, duration), includeFrom);
        if (replaced()) return std::nullopt;
        entry->Time = std::min(to, duration);
        if (to >= duration && !entry->m_completed) {
            entry->m_completed = true;
            spare = to - duration;
            Completed(entry);
            if (replaced()) return std::nullopt;
        }
    }

    auto& queued = m_queued[track];
    if (!entry->m_completed || queued.empty()) return std::nullopt;
    queued.front().wait -= spare;
    if (queued.front().wait > 0) return std::nullopt;
    const Queued next = queued.front();
    queued.pop_front();
    End(track);
    if (m_current[track]) return std::nullopt;
    m_current[track] = next.entry;
    return -next.wait;
}

void AnimationState::FireEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool includeFrom) {
    for (const TimedName& event : entry->Data().events) {
        if (event.time > to) return;
        if (event.time < from || (event.time == from && !includeFrom)) continue;
        auto fired = std::make_shared<SkeletonEvent>();
        fired->Name = event.name;
        fired->Time = event.time;
        EventFired(entry, fired);
        if (m_current[entry->Track] != entry) return;
    }
}

void AnimationState::End(int track) {
    if (auto entry = std::exchange(m_current[track], nullptr)) Ended(entry);
}

}  // namespace gamehost
