#pragma once

#include "engine/render/TrailRenderer.h"

namespace gamehost {

/// Empties the trail of its object whenever it is disabled, so that a pooled or reshown effect does not draw a
/// streak from where it was last.
class TrailCleaner final : public Behaviour {
public:
    /// Taken from its object at creation; without one it does nothing.
    Handle<TrailRenderer> m_TrailRenderer;

protected:
    void OnCreate() override { m_TrailRenderer = GetComponent<TrailRenderer>(); }
    void OnDisable() override {
        if (m_TrailRenderer) m_TrailRenderer->Clear();
    }
};

}  // namespace gamehost
