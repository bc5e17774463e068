/*
 * Moves an object by tweening a share from 0 to 1 and turning it into a point on the path at each
 * write. The tweens are remembered weakly by instance id, so the map keeps none alive, and a new
 * move or a stop can find the old one and kill it.
 */
#include "engine/tween/PathMoves.h"

#include <algorithm>
#include <map>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace gamehost {
namespace {

/// By the object's instance id.
std::map<int, std::weak_ptr<Tween>> moves;

}  // namespace

void PathMoves::Move(SceneObject& object, std::span<const Vector3> points, float seconds, PathLoop loop) {
    Stop(&object);
    const Handle<Transform> transform = &object.GetTransform();
    // The way starts where the object stands now, after the old move was stopped.
    std::vector<Vector3> way = {transform->Position()};
    way.insert(way.end(), points.begin(), points.end());
    auto tween = Tweens::To<float>([] { return 0.0f; },
                                   [transform, way](const float& share) {
                                       if (transform) transform->SetPosition(PointAlong(way, share));
                                   },
                                   1.0f, seconds);
    tween->SetTarget(transform);
    tween->ease = Ease::Linear;
    tween->loops = loop == PathLoop::None ? 1 : -1;
    tween->loopType = loop == PathLoop::BackAndForth ? LoopType::Yoyo : LoopType::Restart;
    // Moves that ended by themselves leave their entries behind until the next call clears them.
    std::erase_if(moves, [](const auto& move) { return move.second.expired(); });
    moves[object.InstanceId()] = tween;
}

void PathMoves::Stop(const SceneObject* object) {
    if (!object) return;
    const auto move = moves.find(object->InstanceId());
    if (move == moves.end()) return;
    if (const auto tween = move->second.lock()) tween->Kill();
    moves.erase(move);
}

Vector3 PointAlong(std::span<const Vector3> points, float share) {
    if (points.empty()) return {};
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    float left = std::clamp(share, 0.0f, 1.0f) * length;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = glm::distance(points[i - 1], points[i]);
        // Repeated points make a piece of length 0, which must not divide. With pieces of 3 and 1,
        // a share of 0.875 leaves 3.5, so the point lies halfway along the second.
        if (left <= piece && piece > 0) return glm::mix(points[i - 1], points[i], left / piece);
        left -= piece;
    }
    return points.back();
}

}  // namespace gamehost
