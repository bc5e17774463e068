#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Colours a label from `topColor` at its highest vertex to `bottomColor` at its lowest, alpha included, in bytes
/// as the vertices hold them. Reached by templates only.
class FontGradient final : public GraphicModifier {
public:
    Color topColor{1, 1, 1, 1};
    Color bottomColor{0, 0, 0, 1};
    /// Kept for templates; the gradient's own alpha always counts.
    bool useGraphicAlpha = true;

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;
};

}  // namespace gamehost
