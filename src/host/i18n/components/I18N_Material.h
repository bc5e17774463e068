#pragma once

#include <map>

#include "base/Format.h"
#include "host/i18n/components/I18N_ComponentBase.h"

namespace gamehost {

class Image;
class Renderer;
class Texture;

/// A texture property of the material with that name, and the path of its authored texture.
struct I18N_MaterialInfo {
    OptionalText mat;
    OptionalText prop;
    OptionalText texturePath;

    void Describe(Fields& fields);
};

/// Puts the language's textures into the material of an image, which others may share, and into a renderer's own
/// copies of its materials. The image, or else the renderer, holds the textures, so a shared material gets its
/// earlier texture back when the component goes.
class I18N_Material final : public I18N_ComponentBase {
public:
    static constexpr std::string_view VERSION = "20240724";

    // When neither is set, both are taken from the own object.
    Handle<Image> img;
    Handle<Renderer> render;
    /// Scripts share the entries, and may leave one null.
    std::vector<std::shared_ptr<I18N_MaterialInfo>> matInfos;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnDestroy() override;
    void OnLanguageChange(EnLanguage lang) override;
    void Load(const std::string& source, EnLanguage lang);
    void Apply(const std::string& source, const Handle<Texture>& texture) const;
    void ReleaseUnlessShown(const OptionalText& path) const;
    Object* Holder() const;

    /// From an authored path to that of the variant in its place.
    std::map<std::string, OptionalText> m_shown;
};

}  // namespace gamehost
