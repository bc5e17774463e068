/*
 * Puts a raw image behind the picture component, with textures in place of the default sprites.
 * Loads and unloads go through I18N_Mgr. No colour is offered, so the image is not made
 * transparent while its variant loads.
 */
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/i18n/components/I18N_PictureBase.h"

namespace gamehost {

class I18N_RawImage final : public I18N_PictureBase {
public:
    Handle<RawImage> image;

    void Describe(Fields& fields) override {
        I18N_PictureBase::Describe(fields);
        fields("image", image);
    }

private:
    void FetchTarget() override { Fetch(image); }
    Component* Target() const override { return image.Get(); }
    Handle<Asset> Shown() const override { return image->MainTexture(); }
    void Show(const Handle<Asset>& picture) override { image->SetTexture(picture.As<Texture>()); }

    // The success flag and the path are dropped, since an empty handle alone tells the base of a
    // failure.
    void Load(const OptionalText& path, const Arrival& arrival) const override {
        I18N_Mgr::Instance().LoadTextureWithPath(
            path, [arrival](bool, const Handle<Texture>& texture, const OptionalText&) { arrival(texture); },
            Target());
    }
    // Names the same target as Load, so that both calls agree on path and holder.
    void Unload(const OptionalText& path) const override { I18N_Mgr::Instance().UnloadTexture(path, Target()); }
    void ReportFailure() const override { TellFailure(); }
};

}  // namespace gamehost
