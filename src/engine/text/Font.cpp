/*
 * Picks a face for a character, trying the font's own face before the system's fallbacks, and
 * makes the font's material on first use.
 */
#include "engine/text/Font.h"

#include "engine/render/Material.h"
#include "engine/text/FontFace.h"
#include "engine/text/SystemFonts.h"

namespace gamehost {

Handle<Font> Font::Builtin() {
    static Handle<Font> builtin;
    if (!builtin) {
        builtin = New<Font>(nullptr);
        builtin->SetName(std::string(kBuiltinName));
    }
    return builtin;
}

std::shared_ptr<FontFace> Font::Primary() const {
    return m_face ? m_face : SystemFonts::Primary();
}

std::shared_ptr<FontFace> Font::FaceFor(char32_t character, bool bold) const {
    if (character >= 0x80) return FindFace(character, bold);
    // Regular faces fill 0 to 127 and bold ones 128 to 255, so a bold 'A' is at 65 + 128 = 193. A
    // null result is not remembered and is searched for again.
    std::shared_ptr<FontFace>& known = m_asciiFaces[character + (bold ? 0x80 : 0)];
    if (!known) known = FindFace(character, bold);
    return known;
}

std::shared_ptr<FontFace> Font::FindFace(char32_t character, bool bold) const {
    if (m_face && m_face->Has(character)) return m_face;
    auto fallback = SystemFonts::Find(character, bold);
    // May still be null, which is why HasCharacter checks the face before asking it.
    return fallback ? fallback : Primary();
}

bool Font::HasCharacter(char32_t character) const {
    const auto face = FaceFor(character, false);
    return face && face->Has(character);
}

Handle<Material> Font::GetMaterial() {
    if (!m_material) {
        // A duplicate, so that changes to this font's material do not reach the shared default.
        m_material = Material::Default("Sprites/Default")->Duplicate().As<Material>();
        m_material->SetName(Name());
    }
    return m_material;
}

Handle<Asset> Font::Duplicate() {
    // The copy shares the face but starts without a material and makes its own when asked.
    const auto copy = New<Font>(m_face);
    copy->SetName(Name());
    return copy;
}

}  // namespace gamehost
