/*
 * Builds the graph on demand: asking for a node or an output that is not valid asks for the graph
 * first, so a new part goes into a valid graph.
 */
#include "host/ui/animation/BridgeGraph.h"

namespace gamehost {

const std::shared_ptr<AnimationGraph>& BridgeGraph::Graph() {
    if (!m_graph || !m_graph->IsValid()) m_graph = AnimationGraph::Create("AniBridge");
    return m_graph;
}

const AnimatorNode& BridgeGraph::Node(Animator& animator) {
    if (!m_node.IsValid()) m_node = Graph()->AddAnimatorNode(animator);
    return m_node;
}

const AnimationOutput& BridgeGraph::Output(Animator& animator) {
    if (!m_output.IsValid()) m_output = Graph()->AddOutput("AniBridge Output", animator);
    return m_output;
}

void BridgeGraph::Initialise(Animator& animator) {
    const AnimationOutput& output = Output(animator);
    output.SetSource(Node(animator));
    Graph()->SetTimeMode(GraphTimeMode::GameTime);
}

void BridgeGraph::Destroy() {
    // The pointer stays set; Graph() replaces it once IsValid() is false.
    if (m_graph) m_graph->Destroy();
}

}  // namespace gamehost
