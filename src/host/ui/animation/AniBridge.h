#pragma once

#include "host/ui/animation/AniBridgeConstSettingsMgr.h"
#include "host/ui/animation/AniRecords.h"
#include "host/ui/animation/BridgeGraph.h"

namespace gamehost {

/// Plays named states of the state machine on its object through a graph of its own: it first resets the object
/// to the shared reset state, holds it through an optional delay, and then plays. A play that is still waiting is
/// not cancelled by a later one. Without a state machine it does nothing.
class AniBridge : public Behaviour {
public:
    // The design-time editor's.
    bool m_TreeExpanded = false;
    bool m_AniGenExpanded = false;
    bool m_AniStateExpanded = false;
    std::string prefabPath;
    std::string prefabName;

    /// From the shared settings when it is not set.
    Handle<AniBridgeConstSettings> m_Settings;
    /// Wait `delay` seconds of game time between the reset and the play.
    bool isDelayPlay = false;
    float delay = 0;
    /// Of the graph, each frame.
    float speed = 1;
    /// The bridges on this object and its active descendants, as last refreshed.
    std::shared_ptr<std::vector<Handle<AniBridge>>> uiFxExes = std::make_shared<std::vector<Handle<AniBridge>>>();
    /// The clips' names, as last refreshed.
    std::vector<std::string> allStates;
    int currStateIndex = -1;
    std::string currStateName;
    /// For each transform that carries a bridge, the nearest bridges below it. Only ever added to.
    std::vector<std::pair<Handle<Transform>, std::vector<Handle<Transform>>>> uiFxTree;

    const Handle<AniBridgeConstSettings>& Settings() const { return m_Settings; }
    const std::string& CurrStateName() const { return currStateName; }
    AnimatorStateInfo CurrStateInfo();
    Handle<Animator> Ani();

    void PlayAnimClip(std::string animName);
    Routine PlayAnimationDelayed(std::string animName);
    /// `type` is the kind of the value to set; the trigger of the name is fired on the graph in every case.
    void SetupParameter(std::string parameterName, AnimatorParameterKind type, float floatValue, int intValue,
                        bool boolValue);
    Routine SetupParameterDelayed(std::string parameterName, AnimatorParameterKind type, float floatValue,
                                  int intValue, bool boolValue);
    /// Puts the object into the reset state, disables the state machine and stops the graph.
    void ResetAnimator();

    void UpdateStates();
    /// Empty without a controller.
    std::vector<Handle<AnimationClip>> GetAnimationStates();
    Handle<AnimatorController> GetAnimatorController();
    Handle<AnimationClip> GetAnimationClip(std::string_view name);
    void RefreshAniBridgeList();
    void BuildTree();
    void Traverse(Transform& node, Transform* parent);
    /// From `parent` up, the first transform whose object carries a bridge.
    static Transform* FindUiFxAncestor(Transform* parent);
    void OnEntry() {}
    void OnExit() {}

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
    void OnFrame() override;

protected:
    void OnEnable() override;
    void OnDisable() override { m_graph.Destroy(); }

private:
    Handle<Animator> m_animator;
    BridgeGraph m_graph;
};

}  // namespace gamehost
