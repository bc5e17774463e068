#pragma once

#include "host/effects/beams/UVChainLightning.h"

namespace gamehost {

/// Holds the lightnings that start or end at its object, to unbind them all at once.
class UVChainLightningContainer final : public Behaviour {
public:
    std::vector<Handle<UVChainLightning>> m_UVChainLightningList;

    /// Nothing for none.
    void Attach(const Handle<UVChainLightning>& lightning);
    /// Clears the ends of the listed lightnings that are this object, and empties the list.
    void RemoveAll();
};

}  // namespace gamehost
