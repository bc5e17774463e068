#include "engine/tween/Tweens.h"

#include <algorithm>

#include "base/ScopeExit.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {

void Tweens::Start() {
    static const bool started = (MainLoop::On(MainLoop::Phase::Update, AdvanceAll), true);
    (void)started;
}

void Tweens::Hold(std::shared_ptr<Tween> tween) {
    if (std::exchange(tween->m_held, true)) return;
    // Known tweens are swept now and then, so that the list stays as long as the number that live.
    if (s_known.size() >= 64 && s_known.size() == s_known.capacity())
        std::erase_if(s_known, [](const auto& known) { return known.expired(); });
    s_known.push_back(tween);
    s_lanes.push_back({.tween = std::move(tween)});
}

void Tweens::AdvanceAll() {
    const float game = Time::Delta();
    const float real = Time::UnscaledDelta();
    // Tweens that start now begin to move at the next frame. The lanes of those that stopped close up as the
    // walk goes; one that a later tween stops goes at the next frame.
    const std::size_t count = s_lanes.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        FetchAhead(i, count);
        // A tween whose setter fails would fail again each frame.
        bool inLane = false;
        Guard([&] {
            try {
                inLane = StepInLane(s_lanes[i], game, real);
                if (!inLane) StepAlone(i, game, real);
            } catch (const std::exception&) {
                s_lanes[i].tween->Kill();
                throw;
            }
        });
        TweenLane& lane = s_lanes[i];
        // A step in the lane leaves it playing, unless its write changed that.
        inLane = inLane && lane.version == lane.tween->m_version;
        if (!inLane && (!lane.tween->IsPlaying() || lane.tween->IsNested())) {
            lane.tween->m_held = false;
            s_stopped.push_back(std::move(lane.tween));
            continue;
        }
        if (kept != i) s_lanes[kept] = std::move(lane);
        ++kept;
    }
    const auto started = s_lanes.begin() + static_cast<std::ptrdiff_t>(count);
    s_lanes.erase(std::move(started, s_lanes.end(), s_lanes.begin() + static_cast<std::ptrdiff_t>(kept)),
                  s_lanes.end());
    // Only now, as whatever ran in the frame may still use them.
    s_stopped.clear();
}

void Tweens::FetchAhead(std::size_t lane, std::size_t count) {
    // A walk that would otherwise wait for each in turn: the line of the tween that a step reads and the anchor
    // of its handle some lanes ahead, then the first two lines of the object that the anchor names.
    if (lane + 2 * kFetchAhead < count) {
        const TweenLane& ahead = s_lanes[lane + 2 * kFetchAhead];
        __builtin_prefetch(reinterpret_cast<const char*>(ahead.tween.get()) + 64);
        __builtin_prefetch(ahead.written.Identity());
    }
    if (lane + kFetchAhead < count) {
        if (const auto* written = reinterpret_cast<const char*>(s_lanes[lane + kFetchAhead].written.Get())) {
            __builtin_prefetch(written);
            __builtin_prefetch(written + 64);
        }
    }
}

void Tweens::StepAlone(std::size_t lane, float gameSeconds, float realSeconds) {
    Tween& tween = *s_lanes[lane].tween;
    tween.Advance(gameSeconds, realSeconds);
    // The step may have started tweens, and moved the lanes.
    tween.Fill(s_lanes[lane]);
}

bool Tweens::StepInLane(TweenLane& lane, float gameSeconds, float realSeconds) {
    // What `Tween::Advance` does in the plain case: playing forward within a loop, with nothing to tell. The
    // version stands for whether it plays, which `Tween::Fill` looked at.
    Tween& tween = *lane.tween;
    if (!lane.write || lane.version != tween.m_version || lane.loops != tween.loops ||
        lane.loopType != tween.loopType || tween.m_delayElapsed < tween.delay || tween.customEase ||
        tween.onUpdate)
        return false;
    Object* const written = lane.written.Get();
    const float seconds = (tween.unscaled ? realSeconds : gameSeconds) * tween.timeScale;
    // Not a step back, a step past the loop under way, or a step of no finite length.
    if (!written || !(seconds >= 0)) return false;
    const float position = tween.m_position + seconds;
    if (!(position < lane.end)) return false;
    tween.m_position = position;
    const float time = position - lane.start;
    const float loop = tween.LoopDuration();
    // The others lie beyond the line that this step reads.
    const bool strength = TakesStrength(tween.ease);
    lane.write(*written, lane,
               Evaluate(tween.ease, lane.turned ? loop - time : time, loop, strength ? tween.overshoot : 0,
                        strength ? tween.period : 0));
    return true;
}

int Tweens::KillWhere(const auto& chosen, bool complete) {
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& known : s_known) {
        const auto tween = known.lock();
        if (tween && tween->IsActive() && !tween->m_ending && !tween->IsNested() && chosen(*tween))
            doomed.push_back(tween);
    }
    std::ranges::sort(doomed);
    const auto [first, last] = std::ranges::unique(doomed);
    doomed.erase(first, last);
    // Those chosen are on their way out already, so that a kill asked from their callbacks passes them by
    // rather than completing each from inside the completion of the one before.
    for (const auto& tween : doomed) tween->m_ending = true;
    std::size_t next = 0;
    const ScopeExit spared([&] {
        for (std::size_t i = next; i < doomed.size(); ++i) doomed[i]->m_ending = false;
    });
    while (next < doomed.size()) {
        Tween& tween = *doomed[next++];
        tween.m_ending = false;
        tween.Kill(complete);
    }
    return static_cast<int>(doomed.size());
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const Tween& tween) { return tween.Target().Get() == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere([&](const Tween& tween) { return !id.empty() && tween.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    return target && std::ranges::any_of(s_lanes, [&](const TweenLane& lane) {
               return Playing(lane) && lane.tween->Target().Get() == target;
           });
}

int Tweens::PlayingCount() {
    return static_cast<int>(std::ranges::count_if(s_lanes, [](const TweenLane& lane) { return Playing(lane); }));
}

}  // namespace gamehost
