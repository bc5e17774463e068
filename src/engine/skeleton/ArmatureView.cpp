/*
 * Turns the callbacks of animation track 0 into events that listeners hear by type, and counts how
 * often an animation still has to play. A frame advances the track while the playing flag is set;
 * the track then calls back into the view, which passes the news on and starts the next round or
 * clears the flag. Each change of skeleton hooks the view up to the animation state again.
 */
#include "engine/skeleton/ArmatureView.h"

#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmaturePlayer.h"

namespace gamehost {

std::shared_ptr<Armature> ArmatureView::GetArmature() const {
    return GetSkeleton() ? std::make_shared<Armature>(GetSkeleton()) : nullptr;
}

std::shared_ptr<ArmaturePlayer> ArmatureView::GetPlayer() {
    return std::make_shared<ArmaturePlayer>(Handle<ArmatureView>(this));
}

void ArmatureView::AddEventListener(const std::string& type, const ListenerDelegate& listener) {
    m_listeners[type] += listener;
}

void ArmatureView::RemoveEventListener(const std::string& type, const ListenerDelegate& listener) {
    m_listeners[type] -= listener;
}

void ArmatureView::OnFrame() {
    if (m_playing) SkeletonGraphic::OnFrame();
}

void ArmatureView::OnSkeletonChanged() {
    SkeletonGraphic::OnSkeletonChanged();
    const auto& state = GetAnimationState();
    // An animation that the template names plays for ever.
    m_playing = state && state->Current(0);
    // With 0 left, OnCompleted takes each round for one of an endless loop and never ends the
    // playing.
    m_timesLeft = 0;
    if (!state) return;
    const Handle<ArmatureView> self(this);
    state->Started += AnimationState::TrackEntryDelegate([self](const std::shared_ptr<TrackEntry>& entry) {
        // The exchange uses the flag up, so one repeat silences one start and the next start is
        // told again.
        if (self && !std::exchange(self->m_repeating, false)) self->Tell("start", entry->Animation);
    });
    state->Completed += AnimationState::TrackEntryDelegate([self](const std::shared_ptr<TrackEntry>& entry) {
        if (self) self->OnCompleted(entry);
    });
    state->EventFired += AnimationState::TrackEntryEventDelegate(
        [self](const std::shared_ptr<TrackEntry>& entry, const std::shared_ptr<SkeletonEvent>& event) {
            if (self) self->Tell("frameEvent", entry->Animation, event->Name);
        });
}

void ArmatureView::Play(const std::string& animation, int playTimes) {
    const auto& state = GetAnimationState();
    if (!state) return;
    // Only endless playing loops in the track itself; a counted one is started again by
    // OnCompleted. An unknown animation throws here, before the fields below change.
    state->Play(0, animation, playTimes <= 0);
    m_animation = animation;
    m_timesLeft = std::max(playTimes, 0);
    m_repeating = false;
    m_playing = true;
}

void ArmatureView::OnCompleted(const std::shared_ptr<TrackEntry>& entry) {
    if (m_timesLeft == 0) return Tell("loopComplete", entry->Animation);
    // With playTimes 3 the count goes 2, 1, 0, and listeners hear loopComplete, loopComplete,
    // complete.
    if (--m_timesLeft > 0) {
        Tell("loopComplete", entry->Animation);
        // A listener may have played another animation, or taken the skeleton away.
        const auto& state = GetAnimationState();
        if (!state || state->Current(0) != entry) return;
        // Played again from its start; only the first start is told.
        m_repeating = true;
        // Goes to the state directly, since the view's own Play would reset the count. The track
        // sees that its entry was replaced and drops the rest of the step, so the repeat begins
        // with the next update.
        state->Play(0, entry->Animation, false);
        return;
    }
    // Cleared before the listeners hear of it, so that one that plays another animation in answer
    // leaves the flag set.
    m_playing = false;
    Tell("complete", entry->Animation);
}

void ArmatureView::Tell(const std::string& type, const std::string& animation, const std::string& name) const {
    const auto listeners = m_listeners.find(type);
    if (listeners == m_listeners.end()) return;
    auto event = std::make_shared<ArmatureEvent>();
    event->Type = type;
    event->AnimationName = animation;
    event->Name = name;
    // A copy: a listener may add or remove listeners.
    const ListenerDelegate call = listeners->second;
    call(type, event);
}

}  // namespace gamehost
