#pragma once

#include "engine/animation/AnimationGraph.h"

namespace gamehost {

/// The private animation graph of a bridge: a state-machine node on its object's state machine, feeding an output
/// that targets that machine. Each part is made when first asked for, and again once it is no longer valid.
class BridgeGraph {
public:
    const std::shared_ptr<AnimationGraph>& Graph();
    const AnimatorNode& Node(Animator& animator);
    const AnimationOutput& Output(Animator& animator);

    /// Makes the parts, joins them and sets the clock to game time, without playing.
    void Initialise(Animator& animator);
    void Destroy();

private:
    std::shared_ptr<AnimationGraph> m_graph;
    AnimatorNode m_node;
    AnimationOutput m_output;
};

}  // namespace gamehost
