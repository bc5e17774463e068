/*
 * Resolves a clip's tracks to number slots on live components, writes the curves' values into them
 * and calls the clip's events. Tracks are resolved only in the constructor, so a component added
 * later needs a new binding, while CallEvents looks up its methods afresh for each event.
 */
#include "engine/animation/ClipBinding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Methods.h"

namespace gamehost {

ClipBinding::ClipBinding(SceneObject& root, const AnimationClip& clip) {
    for (const AnimationClip::Track& track : clip.tracks) {
        const Handle<SceneObject> object =
            track.path.empty() ? Handle<SceneObject>(&root) : root.FindChild(track.path);
        const ObjectClass* type = ClassRegistry::Find(track.className);
        const Handle<Component> component = object && type ? object->GetComponent(*type) : nullptr;
        auto slot = component ? Fields::Of(*component).FindNumber(track.field) : std::nullopt;
        if (slot) m_tracks.push_back({component, &track.field, std::move(*slot), &track.curve});
    }
}

void ClipBinding::Write(float localTime) const {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const Track& track = m_tracks[i];
        if (!track.component) continue;
        track.slot.Set(track.curve->Evaluate(localTime));
        // With tracks x, y and z of one component followed by a track of another, the first
        // component is told once, after z is set. Tracks of one component that do not lie together
        // make it hear once per run.
        const bool last = i + 1 == m_tracks.size() || m_tracks[i + 1].component != track.component;
        if (last) track.component->OnFieldsChanged();
    }
}

void ClipBinding::CallEvents(SceneObject& root, const AnimationClip& clip, float from, float to, bool inclusive,
                             bool loops) {
    if (clip.events.empty()) return;
    const float length = clip.length;
    const float end = loops ? to : std::min(to, length);
    // However fast it goes, one step passes a bounded number of rounds.
    constexpr int kMostRounds = 100;
    int rounds = 0;
    // Starts with the round that `from` lies in. For a looping clip of 2 seconds going from 3 to
    // 5, the rounds at 2 and 4 are walked; an event at 0.5 is skipped at 2.5 and called at 4.5.
    for (float round = std::floor(from / length) * length; round <= end && rounds++ < kMostRounds;
         round += length) {
        for (const AnimationClip::Event& event : clip.events) {
            const float at = round + event.time;
            // The start is normally left out because the step that ended there has already called
            // its events.
            const bool passed = (at > from || (inclusive && at == from)) && at <= end;
            if (!passed) continue;
            for (const auto& component : root.GetComponents<Component>()) {
                if (const auto method = component ? Methods::Find(*component, event.method) : nullptr)
                    Guard([&] { method(event.argument); });
            }
        }
        if (!loops) break;
    }
}

}  // namespace gamehost
