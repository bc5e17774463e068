/*
 * Runs one curve move in two phases that share livedTime, lastDir and tailSpeed. Until the
 * duration is over, each step follows the curves and notes its direction and speed; after that the
 * glide uses up that speed, and the callback ends it.
 */
#include "host/effects/ExTweenEntity.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

Vector3 NormalizedOrZero(Vector3 vector) {
    return glm::length(vector) > 1e-5f ? glm::normalize(vector) : Vector3();
}

}  // namespace

void ExTweenEntity::Remove() {
    m_removed = true;
    Destroy();
}

void ExTweenEntity::OnStart() {
    const Vector3 dir = NormalizedOrZero(targetPos - fromPos);
    // For a way along +x this gives -y, or +y with revert. A way along z gives zero, so such a
    // move has no sideways part.
    biDir = glm::cross(dir, Vector3(0, 0, revert ? -1 : 1));
}

Vector3 ExTweenEntity::CalcPos(float time) const {
    const float progress = moveCurve.Evaluate(time);
    const float aside = offsetCurve.Evaluate(progress);
    // Only the part along the line is clamped: a progress of 1.2 stays at the target, yet the
    // offset curve was read at 1.2.
    return fromPos + (targetPos - fromPos) * std::clamp(progress, 0.0f, 1.0f) + biDir * aside * offset;
}

void ExTweenEntity::OnFrame() {
    const float delta = Time::Delta();
    // With no time the speed of the step would be 0 / 0.
    if (m_removed || !(delta > 0)) return;
    Transform& transform = GetTransform();
    livedTime += delta;
    if (livedTime < duration) {
        const Vector3 old = transform.LocalPosition();
        const Vector3 next = CalcPos(livedTime / duration);
        transform.SetLocalPosition(next);
        lastDir = next - old;
        tailSpeed = glm::length(lastDir) / delta;
        if (!freezeRotation && glm::length(lastDir) > 1e-5f)
            transform.SetLocalRotation(LookRotation(forwardDir, lastDir));
        lastDir = NormalizedOrZero(lastDir);
    } else {
        // With speed 6, slowDown 4 and steps of 0.5 s the glide covers 2 units, then 1, then ends
        // at speed 0. The default slowDown ends it in its first step.
        tailSpeed -= slowDown * delta;
        if (tailSpeed >= 0) transform.SetLocalPosition(transform.LocalPosition() + lastDir * tailSpeed * delta);
    }
    if (livedTime >= duration && tailSpeed <= 0) {
        // The copy keeps the callback independent of the entity, which is removed before the call.
        const Action<> callback = Callback;
        Remove();
        callback();
    }
}

}  // namespace gamehost
