/*
 * Stretches a beam of particle renderers between two transforms. OnCreate pairs each part's
 * renderer with its length factor; SetAttach and Detach set the target and the show flag, and
 * OnFrame then turns the line, scales the parts and puts the boom at the far end.
 */
#include "host/effects/beams/ConnectPartical.h"

#include "base/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void ConnectPartical::SceneObjectInfo::Describe(Fields& fields) {
    fields("sceneObject", sceneObject);
    fields("val", val);
}

void ConnectPartical::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("allObjects", allObjects);
    fields("me", me);
    fields("target", target);
    fields("start", start);
    fields("line", line);
    fields("boom", boom);
    fields("attackPos", attackPos);
    fields("targetOffset", targetOffset);
    fields("startOffset", startOffset);
    fields("length_coef", length_coef);
    fields("_begin_show", _begin_show);
}

void ConnectPartical::OnCreate() {
    // The exchange lets the body run only once, so a repeated call does not meet its own entries
    // as duplicates.
    if (std::exchange(inited, true)) return;
    for (const SceneObjectInfo& info : allObjects) {
        const Handle<ParticleSystemRenderer> renderer =
            info.sceneObject ? info.sceneObject->GetComponent<ParticleSystemRenderer>() : nullptr;
        // A part without particles has nothing to stretch.
        if (!renderer) continue;
        if (!allObjectDict.emplace(renderer, info.val).second)
            throw Error("{0}: two parts of the beam have the same particle renderer", *this);
    }
}

void ConnectPartical::SetAttach(const Handle<SceneObject>& object) {
    target = &object->GetTransform();
    _begin_show = true;
}

void ConnectPartical::Detach() {
    target = nullptr;
    _begin_show = false;
}

void ConnectPartical::OnFrame() {
    if (!_begin_show || Time::Scale() == 0) return;
    startPos = endPos = Vector3(0);
    // Without a target both positions read zero, while the line, the parts and the boom stay as
    // last set.
    if (!target) return;
    // A zero attackPos counts as unset. Any other value replaces the target's position, and
    // targetOffset is not added to it.
    endPos = attackPos != Vector3(0) ? attackPos : target->Position() + targetOffset;
    if (!start) return;
    startPos = start->Position() + startOffset;
    // The line's own -x axis is what gets turned towards the end.
    if (line) line->SetLocalRotation(FromToRotation({-1, 0, 0}, endPos - startPos));
    const float length = glm::distance(startPos, endPos);
    for (const auto& [renderer, factor] : allObjectDict)
        if (renderer) renderer->LengthScale = length_coef * length * factor;
    if (boom) boom->SetPosition(endPos);
}

}  // namespace gamehost
