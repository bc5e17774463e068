/*
 * Runs graphs whose nodes and outputs sit in vectors, while callers hold small handles made of a
 * weak pointer and an index. Play puts a graph on a shared list, and AdvancePlaying walks that
 * list in the update phase, passing each playing graph its clock's time through Evaluate. Destroy
 * empties the vectors, so handles check IsValid before they use their index.
 */
#include "engine/animation/AnimationGraph.h"

#include "base/NestedLists.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// The graphs that played, until they stop being valid.
std::vector<std::weak_ptr<AnimationGraph>> playing;

}  // namespace

std::shared_ptr<AnimationGraph> AnimationGraph::Create(std::string name) {
    // The static initializer hooks the update phase once, on the first call, however many graphs
    // are made.
    static const bool hooked = (MainLoop::On(MainLoop::Phase::Update, AdvancePlaying), true);
    (void)hooked;
    return std::shared_ptr<AnimationGraph>(new AnimationGraph(std::move(name)));
}

void AnimationGraph::Destroy() {
    m_destroyed = true;
    m_playing = false;
    m_nodes.clear();
    m_outputs.clear();
}

AnimatorNode AnimationGraph::AddAnimatorNode(Animator& animator) {
    if (m_destroyed) return {};
    m_nodes.push_back({&animator});
    // Nodes are only appended until Destroy, so an index stays right for the graph's life.
    return {weak_from_this(), static_cast<int>(m_nodes.size()) - 1};
}

AnimationOutput AnimationGraph::AddOutput(std::string name, Animator& target) {
    if (m_destroyed) return {};
    m_outputs.push_back({std::move(name), &target});
    target.m_graph = weak_from_this();
    return {weak_from_this(), static_cast<int>(m_outputs.size()) - 1};
}

void AnimationGraph::Play() {
    if (m_destroyed || std::exchange(m_playing, true)) return;
    // Stop leaves a graph on the list, so playing it again first removes the old entry; otherwise
    // it would advance twice a frame.
    std::erase_if(playing, [this](const auto& graph) { return graph.expired() || graph.lock().get() == this; });
    playing.push_back(weak_from_this());
}

void AnimationGraph::Evaluate(float seconds) {
    // An animator's events may destroy this graph or add to it.
    const auto self = shared_from_this();
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        // Output and node are copied because Advance may grow or clear the vectors. After a
        // Destroy the size is 0 and the loop ends.
        const Output output = m_outputs[i];
        if (output.source < 0 || !output.target) continue;
        const Node node = m_nodes.at(output.source);
        // An output advances only if its node works on the same animator. At speed 0.5, a step of
        // 0.02 seconds becomes 0.01.
        if (node.animator.Get() == output.target.Get()) output.target->Advance(seconds * node.speed);
    }
}

void AnimationGraph::AdvancePlaying() {
    std::erase_if(playing, [](const auto& graph) { return graph.expired() || !graph.lock()->IsValid(); });
    // A copy, since the animators' events may play graphs again, which moves them to the end of the list.
    static NestedLists<std::weak_ptr<AnimationGraph>> lists;
    const auto now = lists.Take();
    now->assign(playing.begin(), playing.end());
    for (const auto& weak : *now) {
        const auto graph = weak.lock();
        // Checked again for each graph, since events of an earlier one may have stopped or
        // destroyed it.
        if (!graph || !graph->IsPlaying()) continue;
        switch (graph->m_timeMode) {
            case GraphTimeMode::GameTime: graph->Evaluate(Time::Delta()); break;
            case GraphTimeMode::UnscaledTime: graph->Evaluate(Time::UnscaledDelta()); break;
            case GraphTimeMode::Manual: break;
        }
    }
}

bool AnimatorNode::IsValid() const {
    const auto graph = m_graph.lock();
    return graph && graph->IsValid();
}

float AnimatorNode::Speed() const {
    return IsValid() ? m_graph.lock()->m_nodes.at(m_index).speed : 0;
}

void AnimatorNode::SetSpeed(float speed) const {
    if (IsValid()) m_graph.lock()->m_nodes.at(m_index).speed = speed;
}

void AnimatorNode::Play(std::string_view state, int layer, float normalizedTime) const {
    if (!IsValid()) return;
    if (const auto& animator = m_graph.lock()->m_nodes.at(m_index).animator)
        animator->Play(state, layer, normalizedTime);
}

void AnimatorNode::SetTrigger(std::string_view name) const {
    if (!IsValid()) return;
    if (const auto& animator = m_graph.lock()->m_nodes.at(m_index).animator) animator->SetTrigger(name);
}

bool AnimationOutput::IsValid() const {
    const auto graph = m_graph.lock();
    return graph && graph->IsValid();
}

void AnimationOutput::SetSource(const AnimatorNode& node) const {
    const auto graph = m_graph.lock();
    // A node of another graph is ignored, because its index would mean a different node here.
    if (graph && graph->IsValid() && node.m_graph.lock() == graph)
        graph->m_outputs.at(m_index).source = node.m_index;
}

}  // namespace gamehost
