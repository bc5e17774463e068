/*
 * Turns lists of timed state plays and parameter changes into coroutines, one for each entry,
 * which wait out the entry's delay and then act on its animator. Every start ends in Keep, which
 * stores the handle in m_routines so that StopAllAniRoutines can cancel whatever still waits.
 * Enabling and disabling cancel first and then start their own lists; playing a group cancels
 * nothing, so groups add to what is already under way. The enable and disable lists skip animators
 * that are not running at that moment, while groups start their routines regardless.
 */
#include "host/ui/animation/AniCollection.h"

#include "base/Error.h"
#include "engine/scene/Methods.h"

namespace gamehost {
namespace {

bool Runs(const Handle<Animator>& animator) {
    return animator && animator->IsActiveAndEnabled();
}

// Returns a reference into the collection's own list, so the callers copy from it before they
// start routines. With 3 groups, 0 to 2 pass and -1 or 3 throws; an empty list refuses every
// index.
template <class Group>
const Group& At(const AniCollection& collection, const std::vector<Group>& groups, int index) {
    if (index < 0 || index >= std::ssize(groups)) throw Error("{0} has no group {1}", collection, index);
    return groups[index];
}

}  // namespace

void AniCollection::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("enabledClip", enabledClip);
    fields("enabledTrigger", enabledTrigger);
    fields("showClips", showClips);
    fields("hideClips", hideClips);
    fields("clipsGroups", clipsGroups);
    fields("showParameters", showParameters);
    fields("hideParameters", hideParameters);
    fields("parametersGroups", parametersGroups);
}

void AniCollection::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("PlayClipsGroup", [this](const std::string& name) { PlayClipsGroup(name); });
    methods("PlayClipsGroup", [this](int index) { PlayClipsGroup(index); });
    methods("PlayParametersGroup", [this](const std::string& name) { PlayParametersGroup(name); });
    methods("PlayParametersGroup", [this](int index) { PlayParametersGroup(index); });
    methods("StopAllAniRoutines", [this] { StopAllAniRoutines(); });
}

void AniCollection::OnEnable() {
    StopAllAniRoutines();
    if (enabledClip) {
        // The loop walks a copy, so code that changes the public list while routines start cannot
        // invalidate the iteration.
        for (const AniClip& clip : std::vector(showClips))
            if (Runs(clip.animator)) Start(clip);
    }
    if (enabledTrigger) {
        for (const AniParameter& parameter : std::vector(showParameters))
            if (Runs(parameter.animator)) Start(parameter);
    }
}

void AniCollection::OnDisable() {
    StopAllAniRoutines();
    // A hide clip plays even as this object goes out, so that a panel can close with its own animation; a routine
    // can only run on an active object, so then it runs on the state machine it drives.
    if (enabledClip) {
        const bool stays = Owner().IsActiveInHierarchy();
        for (const AniClip& clip : std::vector(hideClips)) {
            if (!Runs(clip.animator)) continue;
            if (stays)
                Start(clip);
            else
                Keep(clip.animator->StartRoutine(PlayAnimationDelayed(clip)));
        }
    }
    if (enabledTrigger && Owner().IsActiveInHierarchy()) {
        for (const AniParameter& parameter : std::vector(hideParameters))
            if (Runs(parameter.animator)) Start(parameter);
    }
}

void AniCollection::PlayClipsGroup(std::string_view groupName) {
    for (const AniClipsGroup& group : std::vector(clipsGroups)) {
        if (group.groupName != groupName) continue;
        for (const AniClip& clip : group.clips) Start(clip);
    }
}

void AniCollection::PlayClipsGroup(int index) {
    for (const AniClip& clip : std::vector(At(*this, clipsGroups, index).clips)) Start(clip);
}

void AniCollection::PlayParametersGroup(std::string_view groupName) {
    for (const AniParametersGroups& group : std::vector(parametersGroups)) {
        if (group.groupName != groupName) continue;
        for (const AniParameter& parameter : group.parameters) Start(parameter);
    }
}

void AniCollection::PlayParametersGroup(int index) {
    for (const AniParameter& parameter : std::vector(At(*this, parametersGroups, index).parameters))
        Start(parameter);
}

void AniCollection::StopAllAniRoutines() {
    // m_routines is empty before the first Stop, so a routine kept while the old ones are stopping
    // is not lost.
    for (const RoutineHandle& routine : std::exchange(m_routines, {})) routine.Stop();
}

void AniCollection::Start(const AniClip& clip) {
    Keep(StartRoutine(PlayAnimationDelayed(clip)));
}

void AniCollection::Start(const AniParameter& parameter) {
    Keep(StartRoutine(SetupParameterDelayed(parameter)));
}

void AniCollection::Keep(RoutineHandle routine) {
    // Groups played again and again would otherwise pile up the handles of routines long over.
    std::erase_if(m_routines, [](const RoutineHandle& kept) { return !kept.IsRunning(); });
    m_routines.push_back(std::move(routine));
}

// Takes the entry by value because the coroutine outlives the copied list that the entry came
// from. The animator is tested after the wait, as it may have gone by then.
Routine AniCollection::PlayAnimationDelayed(AniClip aniClip) {
    co_await Seconds{aniClip.delay};
    if (aniClip.animator) aniClip.animator->Play(aniClip.clipName);
}

Routine AniCollection::SetupParameterDelayed(AniParameter aniParameter) {
    co_await Seconds{aniParameter.delay};
    if (!aniParameter.animator) co_return;
    SetParameter(*aniParameter.animator, aniParameter.parameterName, aniParameter.type, aniParameter.floatValue,
                 aniParameter.intValue, aniParameter.boolValue);
}

}  // namespace gamehost
