/*
 * Runs a list of sound entries at the object's creation, enabling and disabling. Each of these
 * moments calls `Run` with its own pair of types, and `Run` stops or plays the matching entries in
 * list order. A delayed entry goes through a routine that calls `Play` again once the wait is
 * over.
 */
#include "host/audio/SoundTrigger.h"

#include "base/Error.h"
#include "engine/core/EngineLog.h"

namespace gamehost {
namespace {

// Sharing the entry keeps it alive if it is removed from the list during the wait. Changes made to
// its cue or volume meanwhile are heard, but the delay is read once, at the start.
Routine PlayLater(Handle<SoundTrigger> self, std::shared_ptr<SoundTrigger::CueTrigger> trigger) {
    co_await Seconds{trigger->delayTime};
    if (self) self->Play(*trigger, false);
}

}  // namespace

void SoundTrigger::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("showSoundTrigger", showSoundTrigger);
    fields("cueTriggers", cueTriggers);
}

void SoundTrigger::Play(CueTrigger& trigger, bool isDelay) {
    if (!isDelay || trigger.delayTime <= 0) return trigger.PlayNow();
    // An object that is going out takes no new routine.
    if (Owner().IsActiveInHierarchy()) StartRoutine(PlayDelay(trigger));
}

Routine SoundTrigger::PlayDelay(CueTrigger& trigger) {
    // The entry must be owned by a `shared_ptr`, as those from `AddCueTrigger` are; otherwise
    // `shared_from_this` throws.
    return PlayLater(this, trigger.shared_from_this());
}

void SoundTrigger::Stop(const CueTrigger& trigger) const {
    StopCue(trigger.cueName);
}

std::shared_ptr<SoundTrigger::CueTrigger> SoundTrigger::AddCueTrigger() {
    return cueTriggers.emplace_back(std::make_shared<CueTrigger>());
}

void SoundTrigger::RemoveCueTrigger(int idx) {
    CheckIndex(idx);
    cueTriggers.erase(cueTriggers.begin() + idx);
}

void SoundTrigger::CheckIndex(std::int64_t index) const {
    // Takes 64 bits so that moving the first entry forward arrives as -1 and is refused, without
    // wrapping.
    if (index < 0 || index >= std::ssize(cueTriggers)) throw Error("{0} has no cue trigger {1}", *this, index);
}

void SoundTrigger::Swap(std::int64_t a, std::int64_t b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(cueTriggers[a], cueTriggers[b]);
}

void SoundTrigger::OnCreate() {
    Run(PlayType::PLAY_ON_AWAKE, PlayType::STOP_ON_AWAKE, false);
}

void SoundTrigger::OnEnable() {
    Run(PlayType::PLAY_ON_ENABLE, PlayType::STOP_ON_ENABLE, true);
}

void SoundTrigger::OnDisable() {
    Run(PlayType::PLAY_ON_DISABLE, PlayType::STOP_ON_DISABLE, false);
}

void SoundTrigger::Run(PlayType play, PlayType stop, bool guarded) {
    // Walks a copy, so entries added or removed while a sound starts do not disturb the loop.
    for (const auto& trigger : std::vector(cueTriggers)) {
        if (!trigger) continue;
        // A stop happens at once: the entry's delay applies only to playing.
        if (trigger->type == stop) Stop(*trigger);
        if (trigger->type != play) continue;
        // Unguarded, an exception leaves the loop and the remaining entries are not run.
        if (!guarded) {
            Play(*trigger, true);
            continue;
        }
        try {
            Play(*trigger, true);
        } catch (const std::exception&) {
            EngineLog::Error("音频播放出错，节点:{0}", Owner().Path());
        }
    }
}

}  // namespace gamehost
