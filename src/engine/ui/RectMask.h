#pragma once

#include "engine/ui/Clipper.h"

namespace gamehost {

/// Clips the graphics below its object. When it is turned, it clips to the box around its rectangle.
class RectMask final : public Clipper {
public:
    /// With the masks above it, as of the last update.
    const ClipArea& Area() const { return m_area; }

    void PerformClipping() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    ClipArea m_area;
};

}  // namespace gamehost
