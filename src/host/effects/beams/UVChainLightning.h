#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// A jagged line of the line renderer on its object from `start` to `target`, drawn anew each frame by halving it
/// and moving each middle sideways at random, by half as much at each halving, until the move is below `detail`:
/// 2^k + 1 points after k halvings, at most 16. While the game's time stands, or once an end is gone, the line
/// keeps its last shape.
class UVChainLightning final : public Behaviour {
public:
    /// Halving stops below this move.
    float detail = 1;
    /// The first move sideways, on each axis.
    float displacement = 1;
    Handle<Transform> target;
    Handle<Transform> start;
    Vector3 targetOffset{};
    Vector3 startOffset{};
    Handle<LineRenderer> _lineRender;
    /// This frame's points, reused from frame to frame.
    std::vector<Vector3> _linePosList;
    /// The next point to write.
    int _index = 0;
    Vector3 startPos{};
    Vector3 endPos{};
    Vector3 midPos{};
    bool _begin_show = false;

    /// Both must exist.
    void SetAttach(const Handle<SceneObject>& from, const Handle<SceneObject>& to);

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    void OnCreate() override;

private:
    void CollectLinePos(Vector3 from, Vector3 to, float move, int halvings);
    void AddPoint(Vector3 point);
};

}  // namespace gamehost
