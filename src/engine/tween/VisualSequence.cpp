/*
 * Turns the items of a timeline into one Sequence and controls its playback. Build makes a paused
 * sequence from the active items. GenerateTween stores it in `tween` and puts the sequence's own
 * settings on it. The playback methods reach it through WithTween, which acts only while it is
 * live. To replace a live tween it must be killed first, which ForceGenerateTween and
 * RestartTweenFromHere do.
 */
#include "engine/tween/VisualSequence.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/core/Guid.h"
#include "engine/tween/Tweens.h"

namespace gamehost {

VisualSequence::VisualSequence() : _guid(NewGuid()) {}

VisualSequence::VisualSequence(std::string guid) : _guid(std::move(guid)) {}

// `tween` is left out: it is a product of these settings, made by GenerateTween.
void VisualSequence::Describe(Fields& fields) {
    fields("_guid", _guid);
    fields("isActive", isActive);
    fields("name", name);
    fields("startupBehaviour", startupBehaviour);
    fields("startupDelay", startupDelay);
    fields("autoplay", autoplay);
    fields("autokill", autokill);
    fields("ignoreTimeScale", ignoreTimeScale);
    fields("timeMode", timeMode);
    fields("timeScale", timeScale);
    fields("durationOverload", durationOverload);
    fields("loops", loops);
    fields("loopType", loopType);
    fields("onCompletion", onCompletion);
    fields("onStepCompletion", onStepCompletion);
    fields("onUpdate", onUpdate);
    fields("items", items);
    fields("layers", layers);
    fields("reStartMode", reStartMode);
}

// Goes through the items twice: the total length must be known before any start or duration can be
// stretched. Gives null when no active item yields anything to play.
std::shared_ptr<Sequence> VisualSequence::Build() const {
    float length = 0;
    for (const TimelineItem& item : *items) {
        // Events and actions take no time, so they count by their start alone, whatever `duration`
        // they carry. Inactive items do not lengthen the timeline.
        if (item.isActive)
            length = std::max(length, item.start + (item.kind == TimelineItemKind::Tween ||
                                                            item.kind == TimelineItemKind::Global ||
                                                            item.kind == TimelineItemKind::Interval
                                                        ? item.duration
                                                        : 0));
    }
    // Items that end at 4 with a `durationOverload` of 2 give 0.5, so a tween at 1 lasting 3 moves
    // to 0.5 and lasts 1.5. A length of 0 keeps the factor at 1 and avoids dividing by zero.
    const float stretch =
        timeMode == TimelineTimeMode::DurationOverride && length > 0 ? durationOverload / length : 1;

    const auto sequence = Tweens::NewSequence();
    sequence->Pause();
    bool built = false;
    for (const TimelineItem& item : *items) {
        if (!item.isActive) continue;
        const float start = item.start * stretch;
        const float duration = item.duration * stretch;
        std::shared_ptr<Tweener<float>> piece;
        switch (item.kind) {
            case TimelineItemKind::Tween:
                // Without a target there is no piece, and the item is skipped below, though its
                // time has already counted towards the length.
                if (item.target) piece = Tweens::Field(*item.target, item.field, item.to, duration);
                break;
            case TimelineItemKind::Global: piece = Tweens::GlobalFloat(item.field, item.to, duration); break;
            case TimelineItemKind::Event:
            case TimelineItemKind::Action:
                // The calls are copied into the callback, because the items are shared and may be
                // edited while the sequence lives.
                sequence->InsertCallback(start, [calls = item.calls] {
                    for (const WiredCall& call : calls) call.Invoke({});
                });
                built = true;
                break;
            case TimelineItemKind::Interval:
                // An interval has nothing to run, so an empty callback stands at its end: a start
                // of 2 and a duration of 3 put it at 5.
                sequence->InsertCallback(start + duration, nullptr);
                built = true;
                break;
        }
        // Events, actions and intervals have put themselves into the sequence by now; only tweens
        // go on from here.
        if (!piece) continue;
        if (item.from) piece->ChangeStartValue(*item.from);
        piece->ease = item.ease;
        sequence->Insert(start, piece);
        built = true;
    }
    if (!built) sequence->Kill();
    return built ? sequence : nullptr;
}

// Gives null, not the existing tween, when a live one exists, and leaves that one as it was.
std::shared_ptr<Sequence> VisualSequence::GenerateTween(std::optional<StartupBehaviour> behaviour,
                                                        std::optional<bool> andPlay) {
    if (!isActive) return nullptr;
    if (HasTween()) {
        EngineLog::Warning("The sequence {0} has its tween already", name);
        return nullptr;
    }
    const StartupBehaviour startup = behaviour.value_or(startupBehaviour);
    // `Nothing` skips the build and so ends in the same warning as a timeline without usable
    // items.
    tween = startup == StartupBehaviour::Nothing ? nullptr : Build();
    if (!tween) {
        EngineLog::Warning("The sequence {0} generated no tween", name);
        return nullptr;
    }
    if (startupDelay > 0) tween->delay = startupDelay;
    tween->autoKill = autokill;
    if (startup == StartupBehaviour::Complete || startup == StartupBehaviour::CompleteWithCallbacks) {
        tween->Complete(startup == StartupBehaviour::CompleteWithCallbacks);
        // The completed sequence is dropped here, so the settings below are not put on it.
        if (autokill) return tween = nullptr;
    }
    if (andPlay.value_or(autoplay)) tween->Play();
    // An event without wired calls becomes an empty callback. Otherwise the callback holds its own
    // copy of the event and needs no reference to this object.
    const auto tell = [](const EngineEvent<>& event) -> TweenCallback<> {
        if (event.WiredCalls().empty()) return nullptr;
        return [event] { event.Invoke(); };
    };
    tween->onComplete = tell(onCompletion);
    tween->onStepComplete = tell(onStepCompletion);
    tween->onUpdate = tell(onUpdate);
    if (!name.empty()) tween->id = name;
    tween->unscaled = ignoreTimeScale;
    tween->loops = loops;
    tween->loopType = loopType;
    // With `DurationOverride` Build has already fitted the length, and a time scale on top would
    // change it again.
    if (timeMode == TimelineTimeMode::TimeScale) tween->timeScale = timeScale;
    return tween;
}

std::shared_ptr<Sequence> VisualSequence::ForceGenerateTween(bool rewindIfExists,
                                                             std::optional<StartupBehaviour> behaviour,
                                                             std::optional<bool> andPlay) {
    if (HasTween()) {
        // Rewinding has to come before the kill. An item without `from` takes its start from the
        // target as it is at the build: for a tween from 0 to 10 stopped at 6, the new one starts
        // from 0 after a rewind, and from 6 without.
        if (rewindIfExists) tween->Rewind();
        KillTween();
    }
    return GenerateTween(behaviour, andPlay);
}

// Lets go of the sequence even when it has already died by itself, so GenerateTween can build
// again afterwards.
void VisualSequence::KillTween(bool complete) {
    if (HasTween()) tween->Kill(complete);
    tween = nullptr;
}

// `warn` only switches the warning on; its text is not logged. Null makes the call do nothing
// quietly when no tween is live.
void VisualSequence::WithTween(const char* warn, const auto& step) {
    if (HasTween()) return step(*tween);
    if (warn) EngineLog::Warning("The tween of the sequence {0} has not been generated", name);
}

void VisualSequence::RewindTween(bool includeDelay) {
    WithTween(nullptr, [&](Sequence& live) { live.Rewind(includeDelay); });
}

void VisualSequence::CompleteTween(bool withCallbacks) {
    WithTween("complete", [&](Sequence& live) { live.Complete(withCallbacks); });
}

void VisualSequence::RestartTween(bool includeDelay, float changeDelayTo) {
    WithTween("restart", [&](Sequence& live) { live.Restart(includeDelay, changeDelayTo); });
}

void VisualSequence::PauseTween() {
    WithTween("pause", [](Sequence& live) { live.Pause(); });
}

void VisualSequence::PlayTween() {
    WithTween(nullptr, [](Sequence& live) { live.Play(); });
}

void VisualSequence::PlayTweenBackwards() {
    WithTween(nullptr, [](Sequence& live) { live.PlayBackwards(); });
}

void VisualSequence::PlayTweenForward() {
    WithTween(nullptr, [](Sequence& live) { live.PlayForward(); });
}

// Killing without completing leaves the targets where they are, and the new tween starts from
// there. `Create` is passed so that a startup behaviour of `Nothing` or `Complete` does not get in
// the way, and false because RestartTween does the starting. If nothing can be built, RestartTween
// only warns.
void VisualSequence::RestartTweenFromHere(bool includeDelay, float changeDelayTo) {
    KillTween();
    ForceGenerateTween(false, StartupBehaviour::Create, false);
    RestartTween(includeDelay, changeDelayTo);
}

}  // namespace gamehost
