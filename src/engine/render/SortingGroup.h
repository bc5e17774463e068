#pragma once

#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Makes the renderers at and below its object sort as one, by this layer and order; their own count only among
/// themselves. Groups nest.
class SortingGroup final : public Behaviour {
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    /// Spares the search for groups while there is none.
    static bool AnyEnabled() { return s_enabledCount > 0; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { ++s_enabledCount; }
    void OnDisable() override { --s_enabledCount; }

    static inline int s_enabledCount = 0;
};

}  // namespace gamehost
