/*
 * Switches a whole subtree off at start and on again through a timed call, with `m_held` carrying
 * the list from one step to the other.
 */
#include "host/effects/behaviours/Delay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Methods.h"

namespace gamehost {
namespace {

// Lists a parent before its children and does not look at whether an object is active.
void Hold(SceneObject& object, std::vector<Handle<SceneObject>>& into, int depth) {
    into.emplace_back(object);
    if (depth == SceneObject::kMaxDepth) return;
    for (SceneObject* child : object.Children()) Hold(*child, into, depth + 1);
}

}  // namespace

void Delay::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("delayTime", delayTime);
}

void Delay::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("DelayFunc", [this] { DelayFunc(); });
}

void Delay::OnStart() {
    m_held.clear();
    Hold(Owner(), m_held, 0);
    // Timed calls go on while the object is inactive.
    CallAfter(delayTime, [this] { DelayFunc(); });
    // Runs over a copy, so that a change to `m_held` during the switching cannot upset the loop.
    for (const Handle<SceneObject>& object : std::vector(m_held))
        if (object) object->SetActive(false);
}

void Delay::DelayFunc() {
    for (const Handle<SceneObject>& object : std::vector(m_held))
        if (object) object->SetActive(true);
}

}  // namespace gamehost
