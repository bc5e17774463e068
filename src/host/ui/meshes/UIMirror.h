#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

class Image;

/// Lets an artist draw one half or one quarter of a symmetric image: a simple or sliced image is squeezed into
/// the low half of its rectangle and a mirrored copy is added, and a tiled image shows every other tile flipped.
/// A filled image, and a graphic that is no image, stay as they are. Reached by templates only.
class UIMirror final : public GraphicModifier {
public:
    enum class Type { Horizontal, Vertical, Quarter };

    Type MirrorType() const { return m_Type; }
    /// Another kind makes the mesh again.
    void SetMirrorType(Type type);
    /// Of an image with a sprite: the rectangle takes the size of the whole mirrored picture.
    void SetNativeSize();

    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

private:
    bool MirrorsX() const { return m_Type != Type::Vertical; }
    bool MirrorsY() const { return m_Type != Type::Horizontal; }

    void DrawSimple(std::vector<Vertex>& vertices, const Rect& rect) const;
    void DrawSliced(std::vector<Vertex>& vertices, const Rect& rect, const Image& image) const;
    void DrawTiled(std::vector<Vertex>& vertices, const Rect& rect, const Image& image) const;
    void ReverseAndMirror(std::vector<Vertex>& vertices, const Rect& rect) const;

    Type m_Type = Type::Horizontal;
    /// Flips the drawn part within its half before it is mirrored.
    bool m_IsReverse = false;
};

}  // namespace gamehost
