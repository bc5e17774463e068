#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "base/ScopeExit.h"
#include "engine/tween/Tweens.h"

namespace gamehost {
namespace {

/// Beyond that, positions stand in the last loop counted.
constexpr int kLoopsCounted = 1'000'000'000;
/// A move across more loops tells of this many: a jump across millions of them, as a huge time scale makes, stays
/// a jump.
constexpr int kLoopsToldAtOnce = 10'000;

}  // namespace

Tween::Tween() {
    Tweens::Start();
}

void Tween::SetTarget(Handle<Object> target) {
    m_hasTarget = static_cast<bool>(target);
    m_target = std::move(target);
    Changed();
}

void Tween::Play() {
    if (m_killed || m_playing || (!m_backwards && m_completed)) return;
    m_playing = true;
    Changed();
    if (!m_parent) Tweens::Hold(shared_from_this());
    Tell(onPlay, "OnPlay");
}

void Tween::Pause() {
    if (!std::exchange(m_playing, false)) return;
    Changed();
    if (m_killed) return;
    Tell(onPause, "OnPause");
}

void Tween::PlayBackwards() {
    m_backwards = true;
    Changed();
    Play();
}

void Tween::PlayForward() {
    m_backwards = false;
    Changed();
    Play();
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (m_killed) return;
    if (changeDelayTo >= 0) delay = changeDelayTo;
    m_delayElapsed = includeDelay ? 0 : delay;
    m_backwards = false;
    if (!MoveTo(0, false)) return;
    m_completed = false;
    Changed();
    Play();
}

void Tween::Rewind(bool includeDelay) {
    if (m_killed) return;
    m_playing = false;
    Changed();
    m_delayElapsed = includeDelay ? 0 : delay;
    MoveTo(0, false);
}

void Tween::Complete(bool withCallbacks) {
    if (m_killed || m_ending) return;
    m_ending = true;
    const ScopeExit ended([this] { m_ending = false; });
    Finish(withCallbacks);
}

void Tween::Kill(bool complete) {
    if (m_killed) return;
    // Asked again from its own callbacks, which would complete it again from inside its completion.
    if (m_ending) {
        if (!complete) Die();
        return;
    }
    m_ending = true;
    const ScopeExit ended([this] { m_ending = false; });
    if (complete) Finish(true);
    Die();
}

void Tween::Finish(bool withCallbacks) {
    if (loops < 0) return;
    m_backwards = false;
    if (!MoveTo(Duration(true), withCallbacks)) return;
    m_playing = false;
    Changed();
    if (autoKill && !m_parent) Die();
}

void Tween::Die() {
    if (std::exchange(m_killed, true)) return;
    m_playing = false;
    Changed();
    Tell(onKill, "OnKill");
}

void Tween::Goto(float position, bool andPlay) {
    if (m_killed) return;
    m_delayElapsed = delay;
    if (!MoveTo(position, false)) return;
    andPlay ? Play() : Pause();
}

bool Tween::IsComplete() const {
    return m_completed && !m_killed;
}

float Tween::Duration(bool includeLoops) const {
    const float loop = LoopDuration();
    if (!includeLoops) return loop;
    return loops < 0 ? INFINITY : loop * static_cast<float>(std::max(loops, 1));
}

float Tween::Elapsed(bool includeLoops) const {
    const float loop = LoopDuration();
    if (includeLoops || loop <= 0) return m_position;
    return m_position >= Duration(true) ? loop : std::fmod(m_position, loop);
}

int Tween::CompletedLoops() const {
    const float loop = LoopDuration();
    if (loop <= 0) return m_completed ? std::max(loops, 1) : 0;
    return static_cast<int>(std::floor(m_position / loop));
}

float Tween::Progress(float time) const {
    const float duration = LoopDuration();
    if (customEase) return customEase(time, duration, overshoot, period);
    return Evaluate(ease, time, duration, overshoot, period);
}

void Tween::Advance(float gameSeconds, float realSeconds) {
    if (!IsPlaying() || m_parent) return;
    if (TargetLost() || WriterLost()) {
        // Quietly: whatever it would tell of concerns an object or a script state that is gone.
        m_killed = true;
        m_playing = false;
        Changed();
        return;
    }
    float seconds = (unscaled ? realSeconds : gameSeconds) * timeScale;
    if (!std::isfinite(seconds)) seconds = 0;
    if (!m_backwards && m_delayElapsed < delay) {
        m_delayElapsed += seconds;
        if (m_delayElapsed < delay) return;
        seconds = m_delayElapsed - delay;
    }
    // The service holds a tween while it advances it.
    if (!MoveTo(m_backwards ? m_position - seconds : m_position + seconds, true, true)) return;
    if (m_backwards && m_position <= 0) {
        m_playing = false;
        Changed();
    } else if (!m_backwards && m_completed) {
        m_playing = false;
        Changed();
        if (autoKill) Kill();
    }
}

void Tween::Fill(TweenLane& lane) const {
    lane.version = m_version;
    lane.loops = loops;
    lane.loopType = loopType;
    lane.write = nullptr;
    // The lane steps only what plays forward, on its own, towards an end; the version tells it of any change.
    if (!IsPlaying() || m_parent || m_backwards || m_completed) return;
    const float total = Duration(true);
    if (!(LoopDuration() > 0) || !(m_position < total)) return;
    const int loop = LoopAt(m_position).first;
    if (loop >= kLoopsCounted) return;
    lane.turned = loopType == LoopType::Yoyo && loop % 2 == 1;
    lane.start = static_cast<float>(loop) * LoopDuration();
    lane.end = std::min(LoopStart(loop + 1), total);
    FillLane(lane, loop);
}

std::pair<int, float> Tween::LoopAt(float position) const {
    const float loop = LoopDuration();
    if (loop <= 0) return {0, 0};
    const float passed = std::floor(position / loop);
    // Also where both are endless.
    if (!(passed >= 1)) return {0, position};
    // An endless tween may stand past every loop that a number can count.
    const int index = static_cast<int>(std::min(passed, static_cast<float>(kLoopsCounted)));
    return {index, position - static_cast<float>(index) * loop};
}

float Tween::LoopStart(int loop) const {
    if (loop <= 0) return 0;
    // Near the product, which rounding may put on either side.
    float at = static_cast<float>(loop) * LoopDuration();
    // A loop of an endless tween after its first, or one beyond what a number holds, never starts.
    if (!std::isfinite(at)) return at;
    while (at > 0 && LoopAt(std::nextafter(at, 0.0f)).first >= loop) at = std::nextafter(at, 0.0f);
    while (LoopAt(at).first < loop) at = std::nextafter(at, INFINITY);
    return at;
}

bool Tween::MoveTo(float position, bool withCallbacks, bool holds) {
    const float loop = LoopDuration();
    const float total = Duration(true);
    const int lastLoop = std::max(loops, 1) - 1;
    if (std::isnan(position)) position = m_position;
    position = std::clamp(position, 0.0f, total);
    const float previous = std::exchange(m_position, position);
    const bool ends = loops >= 0 && position >= total;
    Changed();

    auto [index, time] = ends ? std::pair(lastLoop, loop) : LoopAt(position);
    if (loopType == LoopType::Yoyo && index % 2 == 1) time = loop - time;

    const auto self = holds ? nullptr : shared_from_this();
    m_withCallbacks = withCallbacks;
    Render(index, time, position >= previous);
    const bool completes = ends && !m_completed;
    // Told to the lanes by the change above.
    m_completed = ends;
    if (m_killed) return false;
    if (!withCallbacks) return true;

    Tell(onUpdate, "OnUpdate");
    if (loop > 0 && position > previous) {
        const auto passed = [&](float at) { return at >= total ? lastLoop + 1 : LoopAt(at).first; };
        const int told = std::min(passed(position) - passed(previous), kLoopsToldAtOnce);
        for (int step = 0; step < told && !m_killed; ++step) Tell(onStepComplete, "OnStepCompletion");
    } else if (completes) {
        Tell(onStepComplete, "OnStepCompletion");
    }
    if (completes && !m_killed) Tell(onComplete, "OnCompletion");
    return !m_killed;
}

}  // namespace gamehost
