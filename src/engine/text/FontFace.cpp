#include "engine/text/FontFace.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "base/Owned.h"

namespace gamehost {
namespace {

using Blob = Owned<hb_blob_t, hb_blob_destroy>;

/// A glyph that is larger than this comes from a damaged file.
constexpr int kMaxGlyphEms = 4;
constexpr FT_Matrix kSlant = {.xx = 0x10000, .xy = 0x3600, .yx = 0, .yy = 0x10000};

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

bool IsLargerThan(const FT_Outline& outline, FT_Pos side) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMax - box.xMin > side || box.yMax - box.yMin > side;
}

FontFace::Bitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width), height = static_cast<int>(slot.bitmap.rows);
    FontFace::Bitmap bitmap{slot.bitmap_left, slot.bitmap_top - height, width, height};
    for (std::ptrdiff_t row = height - 1; row >= 0; --row) {
        const std::uint8_t* pixels = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + width);
    }
    return bitmap;
}

}  // namespace

/// HarfBuzz shapes and FreeType draws, both from the one copy of the file.
struct FontFace::Libraries {
    static Result<std::shared_ptr<FontFace>> Open(Blob file, int index) {
        unsigned size = 0;
        const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &size));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), index));
        auto libraries = std::make_unique<Libraries>(std::move(file));
        libraries->shaper.reset(hb_font_create(tables.get()));

        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return Fail("FreeType could not be started");
        libraries->library.reset(library);
        if (hb_face_get_glyph_count(tables.get()) == 0 ||
            FT_New_Memory_Face(library, data, size, index, &libraries->face) != 0 ||
            !FT_IS_SCALABLE(libraries->face))
            return Fail("not a TrueType or OpenType font");
        return std::make_shared<FontFace>(std::move(libraries));
    }

    explicit Libraries(Blob file) : file(std::move(file)) {}

    Blob file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// Owns the face.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;
    FT_Pos faceSize = 0;
};

Result<std::shared_ptr<FontFace>> FontFace::FromBytes(Bytes file) {
    auto* kept = new Bytes(std::move(file));
    const auto* data = reinterpret_cast<const char*>(kept->data());
    const auto release = [](void* bytes) { delete static_cast<Bytes*>(bytes); };
    return Libraries::Open(Blob(hb_blob_create(data, kept->size(), HB_MEMORY_MODE_READONLY, kept, release)), 0);
}

Result<std::shared_ptr<FontFace>> FontFace::FromFile(const std::filesystem::path& path, int index) {
    return Libraries::Open(Blob(hb_blob_create_from_file(path.c_str())), index);
}

FontFace::FontFace(std::unique_ptr<Libraries> libraries) : m_libraries(std::move(libraries)) {
    static int lastId = 0;
    const FT_FaceRec& face = *m_libraries->face;
    m_id = ++lastId;
    m_bold = (face.style_flags & FT_STYLE_FLAG_BOLD) != 0;
    m_emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(m_libraries->shaper.get())));
    m_ascent = static_cast<float>(face.ascender) * m_emsPerUnit;
    m_descent = static_cast<float>(-face.descender) * m_emsPerUnit;
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_libraries->shaper.get(), character, &glyph) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, int begin, int end) const {
    static constexpr hb_feature_t kNoLigatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

    hb_buffer_t* buffer = m_libraries->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the locale of the process.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_libraries->shaper.get(), buffer, kNoLigatures, std::size(kNoLigatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          static_cast<float>(positions[i].x_advance) * m_emsPerUnit,
                          Vector2(positions[i].x_offset, positions[i].y_offset) * m_emsPerUnit});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Render(unsigned glyph, const Rendition& rendition) const {
    FT_Face face = m_libraries->face;
    const FT_Pos size = ToSubpixels(rendition.pixelsPerEm);
    if (std::exchange(m_libraries->faceSize, size) != size && FT_Set_Char_Size(face, 0, size, 72, 72) != 0)
        return {};
    // Light hinting fits heights to the grid and leaves widths alone, so it agrees with the shaped advances.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};

    FT_Outline& outline = face->glyph->outline;
    if (rendition.embolden) {
        const FT_Pos strength = ToSubpixels(rendition.pixelsPerEm * kEmboldenedBy);
        FT_Outline_EmboldenXY(&outline, strength, strength / 2);
    }
    if (rendition.slant) FT_Outline_Transform(&outline, &kSlant);
    FT_Outline_Translate(&outline, ToSubpixels(rendition.shift), 0);
    if (IsLargerThan(outline, kMaxGlyphEms * size) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    return CopyBitmap(*face->glyph);
}

}  // namespace gamehost
