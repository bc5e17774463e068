/*
 * Swaps textures in materials by language. OnLanguageChange loads the variant of each authored
 * path once, and Apply puts it into every complete entry with that path. A renderer's copies are
 * written directly, while an image's material goes through the global list of layers, which lets
 * several components use one material and leave in any order. m_shown tells which loaded paths are
 * still needed.
 */
#include "host/i18n/components/I18N_Material.h"

#include <set>

#include "engine/core/EngineLog.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "host/i18n/I18N_Mgr.h"

namespace gamehost {
namespace {

/// A texture that was put into a shared material; without an owner, the authored one.
struct Layer {
    Handle<Material> material;
    std::string prop;
    Handle<Texture> texture;
    const I18N_Material* owner;

    bool IsInPlaceOf(const Layer& other) const { return material == other.material && prop == other.prop; }
};

/// The last one in each place is what the material has.
std::vector<Layer> layers;

void PutOn(const Layer& layer) {
    // The first layer in a place saves the authored texture before it is overwritten.
    if (std::ranges::none_of(layers, std::bind_front(&Layer::IsInPlaceOf, layer)))
        layers.push_back({layer.material, layer.prop, layer.material->GetTexture(layer.prop), nullptr});
    // The owner's earlier layer goes, so its new one lands on top: authored, A, B becomes
    // authored, B, A once A changes its texture.
    std::erase_if(layers, [&](const Layer& each) { return each.owner == layer.owner && each.IsInPlaceOf(layer); });
    layers.push_back(layer);
    layer.material->SetTexture(layer.prop, layer.texture);
}

void TakeOff(const I18N_Material* owner) {
    if (std::ranges::count(layers, owner, &Layer::owner) == 0) return;
    // Layers of a destroyed material go too, since the loop below writes to all that are left.
    std::erase_if(layers, [&](const Layer& each) { return each.owner == owner || !each.material; });
    // Written from oldest to newest, so the last layer in each place wins. With authored, A, B,
    // taking off B brings back A.
    for (const Layer& layer : layers) layer.material->SetTexture(layer.prop, layer.texture);

    // Counted in a copy, because erase_if moves the elements while it runs. An authored texture
    // that is alone in its place is forgotten, so the next PutOn reads it afresh.
    const std::vector<Layer> left = layers;
    std::erase_if(layers, [&](const Layer& layer) {
        return !layer.owner && std::ranges::count_if(left, std::bind_front(&Layer::IsInPlaceOf, layer)) == 1;
    });
}

bool IsComplete(const std::shared_ptr<I18N_MaterialInfo>& info) {
    return info && info->mat && !info->prop.value_or("").empty() && !info->texturePath.value_or("").empty();
}

}  // namespace

void I18N_MaterialInfo::Describe(Fields& fields) {
    fields("mat", mat);
    fields("prop", prop);
    fields("texturePath", texturePath);
}

void I18N_Material::Describe(Fields& fields) {
    I18N_ComponentBase::Describe(fields);
    fields("img", img);
    fields("render", render);
    fields("matInfos", matInfos);
}

void I18N_Material::OnInit() {
    if (Holder()) return;
    Fetch(img);
    Fetch(render);
}

void I18N_Material::OnDestroy() {
    TakeOff(this);
}

Object* I18N_Material::Holder() const {
    return img ? img.GetObject() : render.GetObject();
}

void I18N_Material::OnLanguageChange(EnLanguage lang) {
    std::set<std::string> sources;
    for (const auto& info : matInfos)
        if (IsComplete(info)) sources.insert(*info->texturePath);
    for (const std::string& source : sources)
        if (Holder()) Load(source, lang);
}

void I18N_Material::Load(const std::string& source, EnLanguage lang) {
    const auto arrive = [self = Handle<I18N_Material>(this), change = ChangeCount(), source](
                            bool loaded, const Handle<Texture>& texture, const OptionalText& path) {
        if (!self) return;
        // A later change has overtaken this load, so its texture is given back, unless the same
        // path is in place by now.
        if (change != self->ChangeCount()) return self->ReleaseUnlessShown(path);
        if (!texture) {
            return EngineLog::Error("加载国际化材质Texture图片失败！[{0}] [{1}] path:{2}, curLang:{3}", loaded,
                                    texture, path, I18N_Mgr::Instance().CurLanguage());
        }
        self->Apply(source, texture);
        // The new path is recorded first; the earlier one then stays loaded if it is the same or
        // still stands in for another source.
        self->ReleaseUnlessShown(std::exchange(self->m_shown[source], path));
    };
    I18N_Mgr::Instance().LoadTexture(source, lang, arrive, Holder());
}

void I18N_Material::Apply(const std::string& source, const Handle<Texture>& texture) const {
    for (const auto& info : matInfos) {
        if (!IsComplete(info) || info->texturePath != source) continue;
        const Handle<Material> shared = img ? img->GetMaterial() : nullptr;
        if (shared && shared->Name() == info->mat) PutOn({shared, *info->prop, texture, this});
        if (!render) continue;
        // For an entry named Wood, both Wood and Wood (Instance) match.
        for (const Handle<Material>& own : render->OwnMaterials())
            if (own && (own->Name() == info->mat || own->Name() == *info->mat + " (Instance)"))
                own->SetTexture(*info->prop, texture);
    }
}

void I18N_Material::ReleaseUnlessShown(const OptionalText& path) const {
    if (std::ranges::none_of(m_shown, [&](const auto& shown) { return shown.second == path; }))
        I18N_Mgr::Instance().UnloadTexture(path, Holder());
}

}  // namespace gamehost
