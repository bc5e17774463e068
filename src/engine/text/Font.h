#pragma once

#include <array>
#include <memory>

#include "engine/scene/Asset.h"

namespace gamehost {

class FontFace;
class Material;

/// A typeface for labels and text meshes. The characters that it lacks come from the built-in fallback chain.
class Font final : public Asset {
public:
    /// The name, and the path, of the font that is the fallback chain alone.
    static constexpr std::string_view kBuiltinName = "Arial.ttf";
    static Handle<Font> Builtin();

    explicit Font(std::shared_ptr<FontFace> face) : m_face(std::move(face)) {}

    /// What sets the height of a line; null on a machine without fonts.
    std::shared_ptr<FontFace> Primary() const;
    /// The primary face, which shows its sign for a missing character, when no face has it. Main thread only.
    std::shared_ptr<FontFace> FaceFor(char32_t character, bool bold) const;
    bool HasCharacter(char32_t character) const;

    /// For the renderer of a text mesh in this font.
    Handle<Material> GetMaterial();

    Handle<Asset> Duplicate() override;

private:
    std::shared_ptr<FontFace> FindFace(char32_t character, bool bold) const;

    std::shared_ptr<FontFace> m_face;
    /// Those of the ASCII characters, regular and then bold, as they are first asked for.
    mutable std::array<std::shared_ptr<FontFace>, 256> m_asciiFaces;
    Handle<Material> m_material;
};

}  // namespace gamehost
