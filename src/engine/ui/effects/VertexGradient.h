#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

enum class GradientAxis { Horizontal, Vertical };

/// Multiplies the vertex colours of its graphic by a gradient over its mesh: from `From` at the left to `To` at
/// the right, or from `From` at the top to `To` at the bottom.
class VertexGradient final : public GraphicModifier {
public:
    GradientAxis Axis() const { return m_axis; }
    void SetAxis(GradientAxis axis);
    Color From() const { return m_from; }
    void SetFrom(Color color);
    Color To() const { return m_to; }
    void SetTo(Color color);

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

private:
    GradientAxis m_axis = GradientAxis::Vertical;
    Color m_from;
    Color m_to{0, 0, 0, 1};
};

}  // namespace gamehost
