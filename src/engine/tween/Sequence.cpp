/*
 * Lays tweens and callbacks out on one timeline and plays them as a single tween. Each addition
 * stores an entry with its start and stretches the loop's length where needed. Render then moves
 * every child to its own part of the time and fires the callbacks that the step passed,
 * remembering the last time and loop to tell which those are.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "base/Error.h"

namespace gamehost {

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Place(m_duration, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(m_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    Place(std::max(0.0f, at), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    m_duration += std::max(0.0f, seconds);
    SetLoopDuration(m_duration);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback<> callback) {
    return InsertCallback(m_duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, TweenCallback<> callback) {
    at = std::max(0.0f, at);
    m_entries.push_back({at, nullptr, std::move(callback)});
    m_duration = std::max(m_duration, at);
    SetLoopDuration(m_duration);
    return *this;
}

void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
    if (!tween || !tween->IsActive()) throw Error("a sequence takes only a live tween");
    if (tween.get() == this || tween->IsNested()) throw Error("a tween can be in one sequence only");
    // Its infinite duration would become the sequence's own, and nothing could be appended after
    // it.
    if (tween->loops < 0) throw Error("a sequence cannot hold an endless tween");
    tween->m_parent = this;
    // Written directly, since Pause would also tell onPause.
    tween->m_playing = false;
    tween->Changed();
    // Callbacks and intervals leave this mark alone, so a Join after them still goes beside the
    // last tween placed.
    m_lastStart = at;
    m_entries.push_back({at, std::move(tween), nullptr});
    m_duration = std::max(m_duration, End(m_entries.back()));
    SetLoopDuration(m_duration);
}

float Sequence::End(const Entry& entry) const {
    // A tween placed at 2 with a delay of 0.5 and two loops of 1 second ends at 4.5.
    return entry.tween ? entry.at + entry.tween->delay + entry.tween->Duration(true) : entry.at;
}

void Sequence::Render(int loop, float time, bool forward) {
    float last = m_lastTime;
    // A new loop is entered from just outside its edge, so that a callback lying right on the edge
    // counts as passed: from -1, or from beyond the end in an odd yoyo loop, whose time runs down.
    if (loop != m_lastLoop) last = loopType == LoopType::Yoyo && loop % 2 == 1 ? m_duration + 1 : -1;
    const bool rising = time >= last;
    m_lastLoop = loop;
    m_lastTime = time;

    const auto step = [&](const Entry& entry) {
        if (entry.tween) {
            Tween& tween = *entry.tween;
            const float start = entry.at + tween.delay;
            const float own = std::clamp(time - start, 0.0f, tween.Duration(true));
            // A tween that has not begun keeps out of the way of those before it on the same target.
            if (own != tween.m_position || (time >= start && !tween.m_completed))
                tween.MoveTo(own, InCallbacks(), true);
        } else if (InCallbacks() &&
                   (rising ? last < entry.at && entry.at <= time : time <= entry.at && entry.at < last)) {
            // The end of a step counts and its beginning does not, so a callback at 2 fires in the
            // step from 1 to 2 and not again in the one from 2 to 3.
            entry.callback();
        }
    };
    // Going back, the later tweens give way first, so that the earliest start values are those that stay. Going
    // on, so do those that have not begun, which a new loop rewinds from their ends.
    if (rising) {
        for (std::size_t i = m_entries.size(); i-- > 0 && IsActive();)
            if (m_entries[i].tween && time < m_entries[i].at + m_entries[i].tween->delay) step(m_entries[i]);
        // A callback may kill the sequence, so IsActive is asked before each entry.
        for (std::size_t i = 0; i < m_entries.size() && IsActive(); ++i)
            if (!m_entries[i].tween || time >= m_entries[i].at + m_entries[i].tween->delay) step(m_entries[i]);
    } else {
        for (std::size_t i = m_entries.size(); i-- > 0 && IsActive();) step(m_entries[i]);
    }
    // Back at the start, the mark goes before 0, so that a callback at 0 fires again when play
    // goes on.
    if (time == 0 && !forward) m_lastTime = -1;
}

}  // namespace gamehost
