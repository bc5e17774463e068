#pragma once

#include "host/i18n/translators/Translators.h"

namespace gamehost {

/// Finds a material below the language's material folder. What it loads has no holder and stays loaded.
class I18N_MaterialTranslator final : public IMaterialPathTranslator, public IMaterialLoader {
public:
    OptionalText DoTranslate(const OptionalText& src, EnLanguage lang) override;

    void LoadMaterialAsync(const std::string& path, const Handle<Renderer>& render, int matIndex,
                           const MaterialCallback& loadCallback) override;
    /// Throws for an index outside `paths`.
    void LoadMatTexture(EnLanguage language, const Handle<Material>& mat, const TextList& paths,
                        const TextList& props, int curIndex, const MatTextureCallback& callback) override;
    void UnloadMatTexture(const std::string&) override {}
};

}  // namespace gamehost
