/*
 * Connects the picture logic of the base to a UI image, by reading and writing its sprite and
 * colour.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "host/i18n/components/I18N_PictureBase.h"

namespace gamehost {

/// Unlike the others, it follows the switch of its class even when its own was set.
class I18N_Image final : public I18N_PictureBase {
public:
    Handle<Image> image;

    void Describe(Fields& fields) override {
        I18N_PictureBase::Describe(fields);
        fields("image", image);
    }

private:
    void OnCreate() override {
        // The flag may come set from a file or from SetComEnable; cleared, it makes the base read
        // the switch of the class again.
        IsRawSetComAble = false;
        I18N_PictureBase::OnCreate();
    }

    void FetchTarget() override { Fetch(image); }
    Component* Target() const override { return image.Get(); }
    // Needs an image, so the base tests Target before it calls this.
    Handle<Asset> Shown() const override { return image->GetSprite(); }
    void Show(const Handle<Asset>& picture) override { image->SetSprite(picture.As<Sprite>()); }
    std::optional<Color> GetColor() const override { return image->GetColor(); }
    void SetColor(Color color) override { image->SetColor(color); }

    void ReportFailure() const override {
        if (!IsFailureExpected()) TellFailure();
    }
};

}  // namespace gamehost
