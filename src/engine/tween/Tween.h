#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "base/Callback.h"
#include "base/Error.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace gamehost {

template <class... Args>
using TweenCallback = Callback<struct TweenCallbackKind, void(Args...)>;

/// How a tween of several loops goes round: from the start each time, there and back, or on from the last end.
enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class Tween;

/// What the tween service keeps of a playing tween, side by side with the others, so that the frame of thousands
/// of tweens walks one array: the tween, and for a tween of a value of an object, how to write between the ends
/// of the loop under way. The tween fills it after each step that it takes by itself.
struct TweenLane {
    /// Writes the value at an eased progress between `from` and `to`.
    using Write = void (*)(Object& written, const TweenLane& lane, float progress);

    std::shared_ptr<Tween> tween;
    /// Empty when the tween takes each step by itself.
    Write write = nullptr;
    Handle<Object> written;
    /// What the rest depends on: the tween's count of changes, its loops and its loop type.
    unsigned version = 0;
    int loops = 0;
    LoopType loopType = LoopType::Restart;
    /// The loop under way goes backwards.
    bool turned = false;
    /// Where the loop under way starts, and the position that the lane's steps stay below.
    float start = 0;
    float end = 0;
    /// The ends of the loop, as the bytes of the tween's value.
    alignas(16) std::array<std::byte, 16> from{};
    alignas(16) std::array<std::byte, 16> to{};
};

/// Something that moves over time: a tween of values, or a sequence of them. It is made playing, and the tween
/// service holds it only while it plays, so a paused tween lives as long as its owner keeps it. It takes its
/// start values when it is built, writes only when it advances or is moved, and is killed without a word once its
/// target is destroyed. Main thread only.
///
/// Time runs through the delay and then through the loops: a position is the time since the end of the delay, up
/// to `loops` × the length of one loop.
///
/// A step of the plain kind reads one cache line of it, the second: the first holds the object's own head, its id
/// and its target, and the rest comes after the line. Hence the order of the members.
class alignas(64) Tween : public std::enable_shared_from_this<Tween> {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    /// Empty for none. Only kills by id read it.
    std::string id;

private:
    Handle<Object> m_target;
    /// Counts the changes that a lane must hear of: moves that the service did not make, new ends and targets,
    /// and every change of whether it plays, which way, and whether it is complete, killed or nested.
    unsigned m_version = 0;
    float m_loopDuration = 0;
    float m_position = 0;
    float m_delayElapsed = 0;

public:
    // Settings, which may change at any time.
    Ease ease = Ease::OutQuad;
    /// Seconds before the first loop.
    float delay = 0;
    /// -1 for endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    /// Runs on real time, whatever the game's time scale.
    bool unscaled = false;
    /// Takes the place of `ease` when it is set.
    EaseFunction customEase;
    /// After each step.
    TweenCallback<> onUpdate;
    /// Read by the eases that `TakesStrength` names.
    float overshoot = 1.70158f;
    float period = 0;
    /// Killed once it completes; otherwise it stays, complete, for as long as its owner holds it.
    bool autoKill = true;

private:
    bool m_playing = false;
    bool m_backwards = false;
    bool m_killed = false;
    bool m_completed = false;
    /// While a completion or a kill of it is under way, or a kill of several has chosen it.
    bool m_ending = false;
    const Sequence* m_parent = nullptr;

public:
    /// What kills it when destroyed, and what `Tweens::Kill(target)` finds.
    const Handle<Object>& Target() const { return m_target; }
    void SetTarget(Handle<Object> target);

    void Play();
    void Pause();
    void TogglePause() { IsPlaying() ? Pause() : Play(); }
    void PlayBackwards();
    void PlayForward();
    /// From the start; -1 for `changeDelayTo` keeps the delay.
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    /// Back to the start, paused.
    void Rewind(bool includeDelay = true);
    /// To the end at once, and killed if it kills itself then. An endless tween cannot complete.
    /// Both do nothing to a tween whose completion or kill is under way, as when its own callbacks ask again,
    /// except that a plain kill still stops it.
    void Complete(bool withCallbacks = false);
    void Kill(bool complete = false);
    /// To a position, paused unless `andPlay`.
    void Goto(float position, bool andPlay = false);

    /// Until it is killed.
    bool IsActive() const { return !m_killed; }
    bool IsPlaying() const { return m_playing && !m_killed; }
    bool IsComplete() const;
    bool IsBackwards() const { return m_backwards; }
    /// Inside a sequence, which drives it.
    bool IsNested() const { return m_parent != nullptr; }
    /// Of one loop, or of all of them (infinite for an endless tween), without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

protected:
    Tween();

    /// The length of one loop.
    float LoopDuration() const { return m_loopDuration; }
    void SetLoopDuration(float seconds) { m_loopDuration = seconds; }
    /// Writes the state at a time within loop number `loop`, from 0 to `LoopDuration()`, already turned for yoyo.
    virtual void Render(int loop, float time, bool forward) = 0;
    /// The eased progress at a time of one loop.
    float Progress(float time) const;
    /// Whether the step that renders tells of what it passes.
    bool InCallbacks() const { return m_withCallbacks; }
    /// For a change of what `FillLane` put in the lane.
    void Changed() { ++m_version; }
    /// The loop that a position lies in, and the time within it, not yet turned for yoyo.
    std::pair<int, float> LoopAt(float position) const;
    /// The first position that `LoopAt` puts in loop number `loop`.
    float LoopStart(int loop) const;

    /// Whether it can no longer write, as when its setter is a function of a closed script state.
    virtual bool WriterLost() const { return false; }

    /// Sets the lane up to write between the ends of loop number `loop`, or leaves `write` empty.
    virtual void FillLane(TweenLane& lane, [[maybe_unused]] int loop) const { lane.write = nullptr; }

private:
    friend Sequence;
    friend class Tweens;

    /// What `Complete` and `Kill` do, once `m_ending` is set.
    void Finish(bool withCallbacks);
    void Die();
    /// Moves on by the frame's time.
    void Advance(float gameSeconds, float realSeconds);
    /// After a step that the tween took by itself.
    void Fill(TweenLane& lane) const;
    /// Moves to a position and tells of what it passed. False when the tween was killed on the way. Unless the
    /// caller `holds` it, the tween keeps itself alive meanwhile, since a callback may let it go.
    bool MoveTo(float position, bool withCallbacks, bool holds = false);
    bool TargetLost() const { return m_hasTarget && !m_target; }
    /// A script error in the callback says which it was, by the name that scripts know it by.
    static void Tell(const TweenCallback<>& callback, std::string_view name) {
        CallNamed([name] { return Format("the {0} of a tween", name); }, callback);
    }

    bool m_hasTarget = false;
    bool m_withCallbacks = false;
    /// In the service's list of playing tweens.
    bool m_held = false;

public:
    // Settings that only some moments read.
    TweenCallback<> onPlay;
    TweenCallback<> onPause;
    /// At the end of each loop.
    TweenCallback<> onStepComplete;
    TweenCallback<> onComplete;
    TweenCallback<> onKill;
};

}  // namespace gamehost
