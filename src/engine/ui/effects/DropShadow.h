#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

/// Where the copies lie: one at the distance, three along it, four at its corners or eight around.
enum class ShadowShape { Single, Triple, Outline, Outline8 };

/// Draws copies of its graphic's mesh behind it, moved by `Distance` in local units and coloured `Color`. With
/// `UseGraphicAlpha` the copies keep the graphic's alpha under their own.
class DropShadow final : public GraphicModifier {
public:
    ShadowShape Shape() const { return m_shape; }
    void SetShape(ShadowShape shape);
    Vector2 Distance() const { return m_distance; }
    void SetDistance(Vector2 distance);
    gamehost::Color GetColor() const { return m_color; }
    void SetColor(gamehost::Color color);
    bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use);

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

private:
    ShadowShape m_shape = ShadowShape::Single;
    Vector2 m_distance{1, -1};
    gamehost::Color m_color{0, 0, 0, 0.5f};
    bool m_useGraphicAlpha = true;
};

}  // namespace gamehost
