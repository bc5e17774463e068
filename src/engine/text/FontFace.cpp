#include "engine/text/FontFace.h"

#include <algorithm>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>
#include <unicode/uchar.h>

#include "base/Owned.h"

namespace gamehost {
namespace {

using Blob = Owned<hb_blob_t, hb_blob_destroy>;

/// A glyph that is larger than this comes from a damaged file.
constexpr int kMaxGlyphEms = 4;
constexpr FT_Matrix kSlant = {.xx = 0x10000, .xy = 0x3600, .yx = 0, .yy = 0x10000};
/// Longer pieces, such as a line of ideographs, are seldom written twice.
constexpr std::size_t kMaxKeptPiece = 48;
constexpr std::size_t kMaxKeptPieces = 8192;

constexpr hb_feature_t kNoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

/// The scripts that the shaper treats alike, reading no character beyond the run and joining nothing.
bool IsSimpleScript(hb_script_t script) {
    return script == HB_SCRIPT_INVALID || script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK ||
           script == HB_SCRIPT_CYRILLIC || script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA ||
           script == HB_SCRIPT_KATAKANA;
}

/// The one the shaper would guess for the whole run: that of its first character that has one.
hb_script_t ScriptOf(std::span<const char32_t> run) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (const char32_t code : run) {
        // Of ASCII, only the letters have a script.
        if (code < 0x80) {
            if ((code | 0x20) >= 'a' && (code | 0x20) <= 'z') return HB_SCRIPT_LATIN;
            continue;
        }
        const hb_script_t script = hb_unicode_script(unicode, code);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN)
            return script;
    }
    return HB_SCRIPT_INVALID;
}

/// Short keys are many, and the standard hash of a text has the table search them one by one while it holds few.
struct PieceHash {
    std::size_t operator()(const std::u32string& key) const { return std::hash<std::u32string_view>()(key); }
};

/// A mark or a joiner belongs with the character before it, even a space.
bool Clings(char32_t code) {
    if (code < 0x80) return false;
    const auto character = static_cast<UChar32>(code);
    return (U_GET_GC_MASK(character) & U_GC_M_MASK) != 0 ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

/// Between a space and what is no space, unless the two cling together.
bool MayCutBefore(std::span<const char32_t> text, std::size_t at) {
    const char32_t before = text[at - 1], after = text[at];
    return (before == ' ') != (after == ' ') && !Clings(after) && !Clings(before);
}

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

    /// Whether no rule of the font that applies to the script looks at the space: then a run shaped in pieces cut
    /// at its spaces gives what it gives whole.
    bool SpaceIsInert(hb_script_t script) {
        const auto known = inertSpace.find(script);
        if (known != inertSpace.end()) return known->second;
        return inertSpace[script] = FindSpaceInert(script);
    }

    bool FindSpaceInert(hb_script_t script) const {
        hb_face_t* tables = hb_font_get_face(shaper.get());
        hb_codepoint_t space = 0;
        if (!IsSimpleScript(script) || hb_font_get_nominal_glyph(shaper.get(), ' ', &space) == 0 ||
            hb_ot_layout_get_glyph_class(tables, space) == HB_OT_LAYOUT_GLYPH_CLASS_MARK)
            return false;
        // The tables of the other kind of layout, and old kerning, which applies when the positioning has none.
        const auto has = [&](hb_tag_t tag) {
            const Blob table(hb_face_reference_table(tables, tag));
            return hb_blob_get_length(table.get()) > 0;
        };
        if (has(HB_TAG('m', 'o', 'r', 'x')) || has(HB_TAG('m', 'o', 'r', 't')) || has(HB_TAG('k', 'e', 'r', 'x')))
            return false;
        if (has(HB_TAG('k', 'e', 'r', 'n')) && !PositionsWith(tables, HB_TAG('k', 'e', 'r', 'n'))) return false;

        hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
        properties.direction = HB_DIRECTION_LTR;
        properties.script = script;
        properties.language = hb_language_from_string("und", -1);
        const Owned<hb_shape_plan_t, hb_shape_plan_destroy> plan(
            hb_shape_plan_create_cached(tables, &properties, kNoLigatures, std::size(kNoLigatures), nullptr));
        using Set = Owned<hb_set_t, hb_set_destroy>;
        for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
            const Set lookups(hb_set_create());
            hb_ot_shape_plan_collect_lookups(plan.get(), table, lookups.get());
            for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID; hb_set_next(lookups.get(), &lookup);) {
                const Set before(hb_set_create()), input(hb_set_create()), after(hb_set_create()),
                    output(hb_set_create());
                hb_ot_layout_lookup_collect_glyphs(tables, table, lookup, before.get(), input.get(), after.get(),
                                                   output.get());
                for (const Set* glyphs : {&before, &input, &after, &output})
                    if (hb_set_has(glyphs->get(), space)) return false;
            }
        }
        return true;
    }

    static bool PositionsWith(hb_face_t* tables, hb_tag_t feature) {
        std::vector<hb_tag_t> tags(
            hb_ot_layout_table_get_feature_tags(tables, HB_OT_TAG_GPOS, 0, nullptr, nullptr));
        auto count = static_cast<unsigned>(tags.size());
        hb_ot_layout_table_get_feature_tags(tables, HB_OT_TAG_GPOS, 0, &count, tags.data());
        return std::ranges::find(tags, feature) != tags.end();
    }

    /// Appends the glyphs of the characters from `begin` up to `end`; the rest of `text` is their context.
    void ShapeInto(std::vector<ShapedGlyph>& glyphs, std::span<const char32_t> text, int begin, int end,
                   hb_script_t script, float emsPerUnit) {
        hb_buffer_t* shaped = buffer.get();
        hb_buffer_clear_contents(shaped);
        hb_buffer_set_cluster_level(shaped, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_add_utf32(shaped, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), begin, end - begin);
        hb_buffer_set_direction(shaped, HB_DIRECTION_LTR);
        hb_buffer_set_script(shaped, script);
        // Left unset, the language would come from the locale of the process.
        hb_buffer_set_language(shaped, hb_language_from_string("und", -1));
        hb_shape(shaper.get(), shaped, kNoLigatures, std::size(kNoLigatures));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(shaped, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(shaped, &count);
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                              static_cast<float>(positions[i].x_advance) * emsPerUnit,
                              Vector2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit});
        }
    }

    Blob file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// Owns the face.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;
    FT_Pos faceSize = 0;
    std::unordered_map<hb_script_t, bool> inertSpace;
    /// The glyphs of pieces of runs, their characters counted from the piece's first, by the script's tag and the
    /// piece's characters.
    std::unordered_map<std::u32string, std::vector<ShapedGlyph>, PieceHash> pieces;
    /// What `Shape` gave last, and the key it looked up last, kept for their storage.
    std::vector<ShapedGlyph> shaped;
    std::u32string key;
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

std::span<const FontFace::ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, int begin, int end) const {
    const hb_script_t script = ScriptOf(text.subspan(begin, end - begin));
    std::vector<ShapedGlyph>& glyphs = m_libraries->shaped;
    glyphs.clear();
    if (!m_libraries->SpaceIsInert(script)) {
        m_libraries->ShapeInto(glyphs, text, begin, end, script, m_emsPerUnit);
        return glyphs;
    }
    // The words and spaces of a text that changes often, such as a counter, are mostly those of the last one.
    std::u32string& key = m_libraries->key;
    for (int piece = begin, next; piece < end; piece = next) {
        next = piece + 1;
        while (next < end && !MayCutBefore(text, next)) ++next;
        if (next - piece > static_cast<int>(kMaxKeptPiece)) {
            m_libraries->ShapeInto(glyphs, text.first(next), piece, next, script, m_emsPerUnit);
            continue;
        }
        key.assign(1, static_cast<char32_t>(script));
        key.append(text.data() + piece, text.data() + next);
        auto kept = m_libraries->pieces.find(key);
        if (kept == m_libraries->pieces.end()) {
            if (m_libraries->pieces.size() >= kMaxKeptPieces) m_libraries->pieces.clear();
            std::vector<ShapedGlyph> shaped;
            m_libraries->ShapeInto(shaped, text.subspan(piece, next - piece), 0, next - piece, script,
                                   m_emsPerUnit);
            kept = m_libraries->pieces.emplace(key, std::move(shaped)).first;
        }
        const auto first = static_cast<std::ptrdiff_t>(glyphs.size());
        glyphs.insert(glyphs.end(), kept->second.begin(), kept->second.end());
        for (auto glyph = glyphs.begin() + first; glyph != glyphs.end(); ++glyph) glyph->character += piece;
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
