/*
 * Moves glyphs sideways in a mesh that is already built, by their place in the line. ModifyMesh
 * ties characters to quads through the label, walks the lines of its layout and shifts the
 * matching triangles. It counts on the mesh still holding six triangle vertices a glyph, in the
 * label's quad order.
 */
#include "host/ui/text/PLOV_TextSpacing.h"

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"

namespace gamehost {
namespace {

constexpr std::size_t kTriangleVerticesOfGlyph = 6;

/// How much of a line's growth goes to its left: 0 for left, 0.5 for centred and 1 for right alignment.
float AlignmentFactor(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    if (place < 0 || place > 8) {
        EngineLog::Error("Invalid Convertions Here!");
        return 0;
    }
    // Places run row by row, three to a row, so the remainder is the column: place 4 gives 1, and
    // so 0.5.
    return static_cast<float>(place % 3) / 2;
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == U'\v' || code == U'\f' || code == 0x3000 ||
           code == 0xA0;
}

}  // namespace

void PLOV_TextSpacing::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("Spacing", Spacing);
}

void PLOV_TextSpacing::ModifyMesh(Geometry& mesh) {
    if (Spacing == 0) return;
    const auto label = GetComponent<Text>();
    if (!label) return;
    const TextLayout& layout = label->CurrentLayout();
    const MarkedText& marked = layout.Shaped().Marked();

    // The glyph of each character, by the quads of the mesh that the label made.
    std::vector<int> glyphOf(marked.Count(), -1);
    // A character that no quad names keeps -1 and is not moved.
    const std::vector<int>& quads = label->QuadCharacters();
    for (int quad = 0; quad < std::ssize(quads); ++quad)
        if (quads[quad] >= 0 && quads[quad] < marked.Count()) glyphOf[quads[quad]] = quad;

    // One static buffer serves all instances, so two calls must not overlap.
    mesh.GetTriangles(s_triangles);
    const float factor = AlignmentFactor(label->GetAlignment());
    const float spacing = static_cast<float>(Spacing);
    std::vector<int> line;
    for (const TextLayout::Line& shown : layout.Lines()) {
        line.clear();
        for (int character = shown.begin; character < std::min(shown.end, layout.VisibleCount()); ++character) {
            const char32_t code = marked.codes[character];
            if (code == U'\n') continue;
            line.push_back(IsSpace(code) ? -1 : glyphOf[character]);
        }
        // Five centred places at a spacing of 4 start at -8 and move by -8, -4, 0, 4 and 8;
        // right-aligned, they move by -16 up to 0.
        const float start = -factor * spacing * static_cast<float>(std::ssize(line) - 1);
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] < 0) continue;
            const std::size_t first = static_cast<std::size_t>(line[k]) * kTriangleVerticesOfGlyph;
            // The mesh may hold fewer triangles than the label has quads; such glyphs are skipped
            // rather than read past the end.
            if (first + kTriangleVerticesOfGlyph > s_triangles.size()) continue;
            const float move = start + static_cast<float>(k) * spacing;
            for (std::size_t i = first; i < first + kTriangleVerticesOfGlyph; ++i)
                s_triangles[i].position.x += move;
        }
    }
    mesh.SetTriangles(s_triangles);
}

}  // namespace gamehost
