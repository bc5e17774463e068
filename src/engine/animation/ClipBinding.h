#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace gamehost {

/// One clip's tracks, found once on the objects below a root object: what writes the clip's numbers at a time. A
/// track whose object, component or field is missing writes nothing, and so does one whose component has been
/// destroyed since. It points into the clip, which must outlive it.
class ClipBinding {
public:
    struct Track {
        Handle<Component> component;
        /// Such as "LocalScale.x", as the clip names it.
        const std::string* field;
        Fields::NumberSlot slot;
        const Curve* curve;
    };

    ClipBinding() = default;
    ClipBinding(SceneObject& root, const AnimationClip& clip);

    const std::vector<Track>& Tracks() const { return m_tracks; }
    /// At a time within the clip. The owner of tracks that follow one another hears of them once.
    void Write(float localTime) const;

    /// Calls on the components of `root` the clip's events that playback passed from `from` to `to` seconds since
    /// its start, and those at `from` itself when `inclusive`. Each round of a looping clip passes its events
    /// again; a clip that ends passes them once. An event that fails is logged, and the others still run.
    static void CallEvents(SceneObject& root, const AnimationClip& clip, float from, float to, bool inclusive,
                           bool loops);

private:
    std::vector<Track> m_tracks;
};

}  // namespace gamehost
