#pragma once

#include <deque>
#include <optional>

#include "base/Callback.h"
#include "engine/skeleton/SkeletonData.h"

namespace gamehost {

/// An event of an animation, as it was passed.
class SkeletonEvent {
public:
    std::string Name;
    /// In the animation's time.
    float Time = 0;
};

/// One playing of an animation on a track.
class TrackEntry {
public:
    std::string Animation;
    int Track = 0;
    /// In the animation's time: from 0 to its duration, and again for a loop.
    float Time = 0;
    bool Loop = false;
    /// For a queued entry, the seconds between the end of the one before and its start.
    float Delay = 0;

    const AnimationData& Data() const { return *m_data; }

private:
    friend class AnimationState;

    const AnimationData* m_data = nullptr;
    bool m_started = false;
    bool m_completed = false;
};

/// Plays a skeleton's animations on numbered tracks; a higher track overrides a lower one where both move the same
/// thing. It advances only when told, and calls its listeners from inside `Update`. Main thread only.
class AnimationState {
public:
    using TrackEntryDelegate = Callback<struct TrackEntryKind, void(std::shared_ptr<TrackEntry>)>;
    using TrackEntryEventDelegate =
        Callback<struct TrackEntryEventKind, void(std::shared_ptr<TrackEntry>, std::shared_ptr<SkeletonEvent>)>;

    explicit AnimationState(Handle<SkeletonData> data) : m_data(std::move(data)) {}

    /// Multiplies the seconds that `Update` is given.
    float TimeScale = 1;

    /// When an entry first advances.
    TrackEntryDelegate Started;
    /// When an entry reaches the end of its animation, each time round for a loop.
    TrackEntryDelegate Completed;
    /// When an entry is replaced, stopped or followed by the next.
    TrackEntryDelegate Ended;
    TrackEntryEventDelegate EventFired;

    /// In place of whatever the track plays or has queued. Throws for an animation that the skeleton lacks.
    std::shared_ptr<TrackEntry> Play(int track, const std::string& animation, bool loop);
    /// After what the track plays or has queued, or at once on an idle track.
    std::shared_ptr<TrackEntry> Queue(int track, const std::string& animation, bool loop, float delay);
    /// The track goes back to the skeleton's own pose.
    void Stop(int track);
    void StopAll();

    /// What plays on a track, if anything.
    std::shared_ptr<TrackEntry> Current(int track) const;
    /// The tracks' current entries, lowest first; empty places for idle tracks.
    const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const { return m_current; }

    void Update(float seconds);

private:
    struct Queued {
        std::shared_ptr<TrackEntry> entry;
        /// The seconds left before it starts, once the one before has ended.
        float wait = 0;
    };

    std::shared_ptr<TrackEntry> Make(int track, const std::string& animation, bool loop) const;
    void Grow(int track);
    void Advance(int track, float seconds);
    /// The seconds left for the entry that it moved on to, if it did.
    std::optional<float> AdvanceEntry(int track, float seconds);
    void FireEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool includeFrom);
    void End(int track);

    Handle<SkeletonData> m_data;
    std::vector<std::shared_ptr<TrackEntry>> m_current;
    std::vector<std::deque<Queued>> m_queued;
};

}  // namespace gamehost
