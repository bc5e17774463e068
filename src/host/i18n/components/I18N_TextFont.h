#pragma once

#include <algorithm>

#include "engine/scene/Asset.h"
#include "host/i18n/components/I18N_ComponentBase.h"

namespace gamehost {

class Font;
class RichTextText;
class Text;
class TextMesh;

/// Gives the labels of its first three lists the language's variants of their fonts and sprite assets, and those
/// of the other three, at every enabling, the common font.
class I18N_TextFont final : public I18N_ComponentBase {
public:
    std::vector<Handle<Text>> textArr;
    std::vector<Handle<RichTextText>> richTextArr;
    std::vector<Handle<TextMesh>> textMeshArr;
    std::vector<Handle<Text>> commonTextArr;
    std::vector<Handle<RichTextText>> commonRichTextArr;
    std::vector<Handle<TextMesh>> commonTextMeshArr;

    // Each is false for none, and for one that is listed already.
    bool AddText(const Handle<Text>& label) { return Add(textArr, label); }
    bool AddRichText(const Handle<RichTextText>& label) { return Add(richTextArr, label); }
    bool AddTextMesh(const Handle<TextMesh>& mesh) { return Add(textMeshArr, mesh); }

    // Both are about the first three lists.
    void Clean();
    bool IsClean() const;

    void Describe(Fields& fields) override;

private:
    /// A variant that a label was given, and the asset that it stands for.
    struct Swap {
        Handle<Component> label;
        Handle<Asset> original;
        Handle<Asset> variant;

        void Describe(Fields& fields);
    };

    template <class T>
    static bool Add(std::vector<T>& list, const T& item) {
        return item && std::ranges::count(list, item) == 0 && (list.push_back(item), true);
    }

    void OnEnable() override;
    void OnLanguageChange(EnLanguage lang) override;
    void ApplyCommonFonts() const;

    /// A field, so that the copy of a localised window knows the originals too.
    std::vector<Swap> m_swaps;
};

}  // namespace gamehost
