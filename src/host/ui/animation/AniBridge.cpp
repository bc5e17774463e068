/*
 * Drives an animator through a playable graph that is set up on enable and destroyed on disable.
 * Plays and parameter changes run as routines that share one course: reset, optional wait, enable
 * the animator, act on the graph's node, start the graph. Other methods list the controller's
 * clips, which supply the names for `allStates`, and record how bridges nest in the transform
 * tree.
 */
#include "host/ui/animation/AniBridge.h"

#include <algorithm>

#include "engine/scene/Methods.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void AniBridge::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("m_TreeExpanded", m_TreeExpanded);
    fields("m_AniGenExpanded", m_AniGenExpanded);
    fields("m_AniStateExpanded", m_AniStateExpanded);
    fields("m_Settings", m_Settings);
    fields("isDelayPlay", isDelayPlay);
    fields("delay", delay);
    fields("speed", speed);
    fields("prefabPath", prefabPath);
    fields("prefabName", prefabName);
    fields("allStates", allStates);
}

void AniBridge::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("PlayAnimClip", [this](const std::string& name) { PlayAnimClip(name); });
    methods("UpdateStates", [this] { UpdateStates(); });
    methods("RefreshAniBridgeList", [this] { RefreshAniBridgeList(); });
    methods("OnEntry", [this] { OnEntry(); });
    methods("OnExit", [this] { OnExit(); });
}

Handle<Animator> AniBridge::Ani() {
    // Looked up on first use and then kept; while none is found, each call searches again. Code
    // that uses `m_animator` directly relies on a preceding `Ani()` check.
    if (!m_animator) m_animator = GetComponent<Animator>();
    return m_animator;
}

AnimatorStateInfo AniBridge::CurrStateInfo() {
    return Ani() ? m_animator->CurrentStateInfo(0) : AnimatorStateInfo();
}

void AniBridge::OnEnable() {
    // Settings assigned in the scene win over the shared ones.
    if (!m_Settings) m_Settings = AniBridgeConstSettingsMgr::Instance().settings();
    if (Ani()) m_graph.Initialise(*m_animator);
}

void AniBridge::OnFrame() {
    if (m_Settings && Ani()) m_graph.Node(*m_animator).SetSpeed(speed);
}

void AniBridge::ResetAnimator() {
    if (!Ani()) return;
    if (m_Settings && !m_Settings->AnimID.empty()) m_animator->Play(m_Settings->AnimID.front().name, 0, 0);
    // A step of zero time lets the reset state take effect without advancing it, so it comes
    // before the animator is disabled and the graph stopped.
    m_graph.Graph()->Evaluate(0);
    m_animator->SetEnabled(false);
    m_graph.Graph()->Stop();
}

void AniBridge::PlayAnimClip(std::string animName) {
    // The name is passed by value because the routine may outlive the caller's string during its
    // wait.
    StartRoutine(PlayAnimationDelayed(std::move(animName)));
}

Routine AniBridge::PlayAnimationDelayed(std::string animName) {
    ResetAnimator();
    if (isDelayPlay) co_await Seconds{delay};
    // Checked again, since the animator may have gone during the wait.
    if (!Ani()) co_return;
    m_animator->SetEnabled(true);
    m_graph.Node(*m_animator).Play(animName);
    m_graph.Graph()->Play();
    currStateName = animName;
    const auto found = std::ranges::find(allStates, animName);
    // With `allStates` holding "Idle" and "Show", playing "Show" gives 1; a name missing from the
    // list as last refreshed gives -1, though it is still played.
    currStateIndex = found == allStates.end() ? -1 : static_cast<int>(found - allStates.begin());
}

void AniBridge::SetupParameter(std::string parameterName, AnimatorParameterKind type, float floatValue,
                               int intValue, bool boolValue) {
    StartRoutine(SetupParameterDelayed(std::move(parameterName), type, floatValue, intValue, boolValue));
}

Routine AniBridge::SetupParameterDelayed(std::string parameterName, AnimatorParameterKind type, float floatValue,
                                         int intValue, bool boolValue) {
    ResetAnimator();
    if (isDelayPlay) co_await Seconds{delay};
    if (!Ani()) co_return;
    m_animator->SetEnabled(true);
    // The value is set before the trigger fires, so a transition that the trigger starts sees it.
    // `currStateName` and `currStateIndex` keep what the last clip play left there.
    SetParameter(*m_animator, parameterName, type, floatValue, intValue, boolValue);
    m_graph.Node(*m_animator).SetTrigger(parameterName);
    m_graph.Graph()->Play();
}

Handle<AnimatorController> AniBridge::GetAnimatorController() {
    return Ani() ? m_animator->Controller() : nullptr;
}

std::vector<Handle<AnimationClip>> AniBridge::GetAnimationStates() {
    const auto controller = GetAnimatorController();
    return controller ? controller->Clips() : std::vector<Handle<AnimationClip>>();
}

Handle<AnimationClip> AniBridge::GetAnimationClip(std::string_view name) {
    for (const auto& clip : GetAnimationStates())
        if (clip && clip->Name() == name) return clip;
    return nullptr;
}

void AniBridge::UpdateStates() {
    // Cleared first, so the list ends up empty when there is no controller.
    allStates.clear();
    for (const auto& clip : GetAnimationStates())
        if (clip) allStates.push_back(clip->Name());
}

void AniBridge::RefreshAniBridgeList() {
    // Makes a new list instead of refilling the old one: an `AniBridgeControl` that shares the old
    // list keeps it until it is next enabled.
    uiFxExes = std::make_shared<std::vector<Handle<AniBridge>>>(
        Owner().GetComponents<AniBridge>(SceneObject::Search::ActiveChildren));
}

void AniBridge::BuildTree() {
    Traverse(GetTransform(), nullptr);
}

Transform* AniBridge::FindUiFxAncestor(Transform* parent) {
    for (Transform* place = parent; place; place = place->Parent())
        if (place->GetComponent<AniBridge>()) return place;
    return nullptr;
}

void AniBridge::Traverse(Transform& node, Transform* parent) {
    const auto entry = [this](Transform& transform) -> std::vector<Handle<Transform>>& {
        // A linear search by transform, adding an empty entry when there is none. The returned
        // reference lasts only until `uiFxTree` grows again.
        for (auto& [key, below] : uiFxTree)
            if (key.Get() == &transform) return below;
        return uiFxTree.emplace_back(&transform, std::vector<Handle<Transform>>()).second;
    };
    if (node.GetComponent<AniBridge>()) {
        // For a bridge on Panel, a plain Box below it and a bridge on Icon below that, Icon is
        // recorded under Panel. The starting node has a null parent, so bridges above it are not
        // considered.
        Transform* ancestor = FindUiFxAncestor(parent);
        entry(node);
        if (ancestor) {
            auto& below = entry(*ancestor);
            // The check keeps a repeated `BuildTree` from listing the same child twice.
            if (std::ranges::find(below, Handle<Transform>(&node)) == below.end()) below.emplace_back(&node);
        }
    }
    const auto children = std::vector(node.Owner().Children().begin(), node.Owner().Children().end());
    for (SceneObject* child : children) Traverse(child->GetTransform(), &node);
}

}  // namespace gamehost
