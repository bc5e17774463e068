/*
 * Draws one object by weight, using running totals. OnCreate hides the objects and builds the
 * totals, which OnEnable needs in place before it draws a number and shows the first object whose
 * total exceeds it.
 */
#include "host/effects/behaviours/RandomActiveChild.h"

#include <limits>

#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void RandomActiveChild::SceneObjectWeight::Describe(Fields& fields) {
    fields("sceneObject", sceneObject);
    fields("weight", weight);
}

void RandomActiveChild::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("children", children);
}

void RandomActiveChild::OnCreate() {
    m_TotalWeight = 0;
    m_Children.clear();
    for (const SceneObjectWeight& child : children) {
        if (child.weight < 0) continue;
        if (child.sceneObject) child.sceneObject->SetActive(false);
        // A total beyond the largest number would wrap round and choose wrongly.
        m_TotalWeight = child.weight > std::numeric_limits<int>::max() - m_TotalWeight
                            ? std::numeric_limits<int>::max()
                            : m_TotalWeight + child.weight;
        // Weights 2, 0 and 3 give totals 2, 2 and 5: a draw of 0 or 1 takes the first, 2 to 4 the
        // third. The second adds nothing to the total, so no draw can stop at it.
        m_Children.push_back({child.sceneObject, m_TotalWeight});
    }
}

void RandomActiveChild::OnEnable() {
    if (m_TotalWeight <= 0) return;
    const int chosen = Random::RangeInt(0, m_TotalWeight);
    EngineLog::Info("{0}", chosen);
    // Hiding comes first, so that an object listed twice is still shown if either entry is chosen.
    for (const SceneObjectWeight& child : m_Children)
        if (child.sceneObject) child.sceneObject->SetActive(false);
    for (const SceneObjectWeight& child : m_Children) {
        if (child.weight <= chosen) continue;
        if (child.sceneObject) child.sceneObject->SetActive(true);
        return;
    }
}

}  // namespace gamehost
