/*
 * Builds a jagged line each frame by repeatedly splitting the stretch between two ends at a
 * randomly moved middle. SetAttach names the ends and lets OnFrame begin; OnFrame then resets the
 * write index, works out both ends, has CollectLinePos write the points in order and adds the last
 * one itself. The index and the point buffer are shared by these steps, so the index must be 0
 * before the recursion starts.
 */
#include "host/effects/beams/UVChainLightning.h"

#include <cmath>

#include "base/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "host/effects/beams/LinePoints.h"

namespace gamehost {
namespace {

/// 65,537 points.
constexpr int kMaxHalvings = 16;

}  // namespace

void UVChainLightning::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("detail", detail);
    fields("displacement", displacement);
    fields("target", target);
    fields("start", start);
    fields("targetOffset", targetOffset);
    fields("startOffset", startOffset);
}

void UVChainLightning::OnCreate() {
    _lineRender = GetComponent<LineRenderer>();
    _linePosList.assign(3, Vector3(0));
    // Out of sight until it is attached.
    if (_lineRender) _lineRender->SetPositions({{10000, 10000, 0}});
    _index = 0;
}

void UVChainLightning::SetAttach(const Handle<SceneObject>& from, const Handle<SceneObject>& to) {
    if (!from || !to) throw Error("{0}: a lightning joins two objects", *this);
    start = &from->GetTransform();
    target = &to->GetTransform();
    _begin_show = true;
}

void UVChainLightning::OnFrame() {
    if (!_begin_show) return;
    _index = 0;
    if (Time::Scale() == 0) return;
    startPos = endPos = Vector3(0);
    if (!target) return;
    endPos = target->Position() + targetOffset;
    if (!start) return;
    startPos = start->Position() + startOffset;
    CollectLinePos(startPos, endPos, displacement, 0);
    AddPoint(endPos);
    // The buffer may still hold points of a longer earlier frame, so only the first `_index` are
    // handed over.
    if (_lineRender) PlaceLinePoints(*_lineRender, std::span(_linePosList).first(_index));
}

void UVChainLightning::CollectLinePos(Vector3 from, Vector3 to, float move, int halvings) {
    // Without a floor that halving reaches, or with no finite move, the line is straight.
    const bool straight = !(detail > 0) || !std::isfinite(displacement);
    // A piece adds only its first end, since its other end is the first of the next piece. With
    // `displacement` 1 and `detail` 0.3 the moves run 1, 0.5, 0.25: two halvings, four pieces and,
    // with the end, 5 points.
    if (straight || move < detail || halvings == kMaxHalvings) return AddPoint(from);
    midPos = (from + to) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) midPos[axis] += move * (Random::Value() - 0.5f);
    // The first recursive call overwrites `midPos`, so both halves must share this local copy to
    // meet.
    const Vector3 middle = midPos;
    CollectLinePos(from, middle, move / 2, halvings + 1);
    CollectLinePos(middle, to, move / 2, halvings + 1);
}

void UVChainLightning::AddPoint(Vector3 point) {
    if (_index == std::ssize(_linePosList)) _linePosList.push_back(point);
    _linePosList[_index++] = point;
}

}  // namespace gamehost
