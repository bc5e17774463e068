#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace gamehost {

/// Tweens and callbacks laid out in time, played as one. A tween put into a sequence is driven by it alone from
/// then on; its own delay shifts it within the sequence.
class Sequence final : public Tween {
public:
    /// Use `Tweens::NewSequence`.
    Sequence() = default;

    /// At the end of what is there.
    Sequence& Append(std::shared_ptr<Tween> tween);
    /// Beside the tween that was added last, at its start.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float at, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback<> callback);
    Sequence& InsertCallback(float at, TweenCallback<> callback);

protected:
    void Render(int loop, float time, bool forward) override;

private:
    struct Entry {
        float at;
        std::shared_ptr<Tween> tween;
        TweenCallback<> callback;
    };

    void Place(float at, std::shared_ptr<Tween> tween);
    float End(const Entry& entry) const;

    std::vector<Entry> m_entries;
    float m_duration = 0;
    float m_lastStart = 0;
    /// Where the last step left the sequence, to tell which callbacks it passes: -1 before its start.
    float m_lastTime = -1;
    int m_lastLoop = -1;
};

}  // namespace gamehost
