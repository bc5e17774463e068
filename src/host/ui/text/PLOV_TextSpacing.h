#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Spreads the glyphs of each line of the plain label on its object `Spacing` units apart, about the line's
/// alignment: a centred line grows on both sides, a right-aligned one to the left. White space takes its place in
/// the count without moving; tags take none.
class PLOV_TextSpacing final : public GraphicModifier {
public:
    /// 0 leaves the label as it is.
    int Spacing = 0;

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

private:
    static inline std::vector<Vertex> s_triangles;
};

}  // namespace gamehost
