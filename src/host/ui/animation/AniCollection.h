#pragma once

#include "host/ui/animation/AniRecords.h"

namespace gamehost {

/// Plays lists of states and parameter changes, each after its own delay, on the state machines that they name:
/// the show lists when it is enabled, the hide lists when it is disabled (the hide parameters only while its
/// object stays active), and named groups on request. Starting a list stops what it started before.
class AniCollection : public Behaviour {
public:
    bool enabledClip = false;
    bool enabledTrigger = false;
    std::vector<AniClip> showClips;
    std::vector<AniClip> hideClips;
    std::vector<AniClipsGroup> clipsGroups;
    std::vector<AniParameter> showParameters;
    std::vector<AniParameter> hideParameters;
    std::vector<AniParametersGroups> parametersGroups;

    /// Every group of that name, in order, without looking at the state machines.
    void PlayClipsGroup(std::string_view groupName);
    /// Throws for a position outside the list.
    void PlayClipsGroup(int index);
    void PlayParametersGroup(std::string_view groupName);
    void PlayParametersGroup(int index);
    void StopAllAniRoutines();

    Routine PlayAnimationDelayed(AniClip aniClip);
    Routine SetupParameterDelayed(AniParameter aniParameter);

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(const AniClip& clip);
    void Start(const AniParameter& parameter);
    /// Records a started routine, forgetting those that have ended.
    void Keep(RoutineHandle routine);

    std::vector<RoutineHandle> m_routines;
};

}  // namespace gamehost
