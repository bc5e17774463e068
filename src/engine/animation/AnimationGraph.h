#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace gamehost {

class AnimationGraph;

/// The clock that advances a playing graph.
enum class GraphTimeMode { GameTime, UnscaledTime, Manual };

/// A node that works on a state machine's own states and parameters. It reads as invalid once its graph is
/// destroyed, and then does nothing.
class AnimatorNode {
public:
    AnimatorNode() = default;

    bool IsValid() const;
    float Speed() const;
    void SetSpeed(float speed) const;
    void Play(std::string_view state, int layer = -1, float normalizedTime = -INFINITY) const;
    void SetTrigger(std::string_view name) const;

private:
    friend AnimationGraph;
    friend class AnimationOutput;
    AnimatorNode(std::weak_ptr<AnimationGraph> graph, int index) : m_graph(std::move(graph)), m_index(index) {}

    std::weak_ptr<AnimationGraph> m_graph;
    int m_index = -1;
};

/// Where a graph writes: a state machine, fed by one node.
class AnimationOutput {
public:
    AnimationOutput() = default;

    bool IsValid() const;
    void SetSource(const AnimatorNode& node) const;

private:
    friend AnimationGraph;
    AnimationOutput(std::weak_ptr<AnimationGraph> graph, int index) : m_graph(std::move(graph)), m_index(index) {}

    std::weak_ptr<AnimationGraph> m_graph;
    int m_index = -1;
};

/// A hand-built animation graph. While it plays it alone advances the state machines that its outputs target,
/// by its clock times its nodes' speeds, and writes their poses; `Evaluate` does one such step at once, playing or
/// not. A graph that never played leaves its state machines to themselves. Main thread only.
class AnimationGraph : public std::enable_shared_from_this<AnimationGraph> {
public:
    static std::shared_ptr<AnimationGraph> Create(std::string name);

    const std::string& Name() const { return m_name; }
    /// Until it is destroyed.
    bool IsValid() const { return !m_destroyed; }
    void Destroy();

    AnimatorNode AddAnimatorNode(Animator& animator);
    AnimationOutput AddOutput(std::string name, Animator& target);

    void Play();
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing && !m_destroyed; }
    void SetTimeMode(GraphTimeMode mode) { m_timeMode = mode; }

    /// Advances by that many seconds, 0 to write the present pose.
    void Evaluate(float seconds);

private:
    friend AnimatorNode;
    friend AnimationOutput;

    struct Node {
        Handle<Animator> animator;
        float speed = 1;
    };
    struct Output {
        std::string name;
        Handle<Animator> target;
        int source = -1;
    };

    explicit AnimationGraph(std::string name) : m_name(std::move(name)) {}
    static void AdvancePlaying();

    std::string m_name;
    std::vector<Node> m_nodes;
    std::vector<Output> m_outputs;
    GraphTimeMode m_timeMode = GraphTimeMode::GameTime;
    bool m_playing = false;
    bool m_destroyed = false;
};

}  // namespace gamehost
