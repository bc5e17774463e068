#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Each time it is enabled, shows one object of its list, chosen at random by weight, and hides the others. A
/// weight of 0 is never chosen; a negative one leaves its object out altogether.
class RandomActiveChild final : public Behaviour {
public:
    struct SceneObjectWeight {
        Handle<SceneObject> sceneObject;
        int weight = 0;

        void Describe(Fields& fields);
    };

    std::vector<SceneObjectWeight> children;
    int m_TotalWeight = 0;
    /// The objects taken part, each with the running total of the weights up to it.
    std::vector<SceneObjectWeight> m_Children;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace gamehost
