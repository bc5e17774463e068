/*
 * Finds fonts of the system through Fontconfig and opens them on demand. Each weight has its own
 * chain, matched on first use and kept for the life of the process. A search goes through the
 * chain in order and opens a file only when it gets that far, so the first face that has the
 * character wins.
 */
#include "engine/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include "base/Owned.h"
#include "engine/core/EngineLog.h"
#include "engine/text/FontFace.h"

namespace gamehost {
namespace {

/// The order matters: Micro Hei has the Vietnamese letters, but draws their marks wrongly. The language makes the
/// system offer a fitting substitute for a family that is not installed.
constexpr const char* kChain[] = {"DejaVu Sans:lang=vi", "Loma:lang=th", "WenQuanYi Micro Hei:lang=zh-cn"};

class InstalledFont {
public:
    InstalledFont(FcConfig* system, const std::string& wanted) {
        using Pattern = Owned<FcPattern, FcPatternDestroy>;
        const Pattern pattern(FcNameParse(AsBytes(wanted).data()));
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(system, pattern.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
            EngineLog::Error("No installed font matches {0}", wanted);
            return;
        }
        // The string belongs to the match, which is freed on return, so it is copied. Without an
        // index in the match, 0 stays.
        m_unopened = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &m_index);
    }

    const std::shared_ptr<FontFace>& Face() {
        if (m_unopened.empty()) return m_face;
        // The path is emptied before the attempt, so a file that fails is tried and logged once
        // and gives null from then on.
        const std::string path = std::exchange(m_unopened, {});
        if (auto face = FontFace::FromFile(path, m_index)) {
            m_face = *std::move(face);
        } else {
            EngineLog::Error("{0}: {1}", path, face.Reason());
        }
        return m_face;
    }

private:
    std::string m_unopened;
    int m_index = 0;
    std::shared_ptr<FontFace> m_face;
};

std::vector<InstalledFont> FindChain(std::string_view weight) {
    // Can be freed at the end, since the entries keep only a path and an index.
    const Owned<FcConfig, FcConfigDestroy> system(FcInitLoadConfigAndFonts());
    std::vector<InstalledFont> chain;
    for (const char* family : kChain) chain.emplace_back(system.get(), Format("{0}:weight={1}", family, weight));
    return chain;
}

std::vector<InstalledFont>& Chain(bool bold) {
    static std::vector<InstalledFont> chains[2];
    auto& chain = chains[bold];
    // A font without a match still has its entry, so the chain is filled once.
    if (chain.empty()) chain = FindChain(bold ? "bold" : "regular");
    return chain;
}

}  // namespace

std::shared_ptr<FontFace> SystemFonts::Primary() {
    // Null when the first font of the chain has no match or cannot be opened.
    return Chain(false).front().Face();
}

std::shared_ptr<FontFace> SystemFonts::Find(char32_t character, bool bold) {
    for (InstalledFont& font : Chain(bold))
        if (const auto& face = font.Face(); face && face->Has(character)) return face;
    return nullptr;
}

}  // namespace gamehost
