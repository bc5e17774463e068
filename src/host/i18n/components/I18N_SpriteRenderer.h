/*
 * Puts a sprite renderer behind the picture component. Loading and unloading stay with the base,
 * whose defaults are for sprites, and the renderer's colour is offered so that it can be hidden
 * meanwhile.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "host/i18n/components/I18N_PictureBase.h"

namespace gamehost {

class I18N_SpriteRenderer final : public I18N_PictureBase {
public:
    Handle<SpriteRenderer> spriteRenderer;

    void Describe(Fields& fields) override {
        I18N_PictureBase::Describe(fields);
        fields("spriteRenderer", spriteRenderer);
    }

private:
    void FetchTarget() override { Fetch(spriteRenderer); }
    Component* Target() const override { return spriteRenderer.Get(); }
    Handle<Asset> Shown() const override { return spriteRenderer->Sprite; }
    void Show(const Handle<Asset>& picture) override { spriteRenderer->Sprite = picture.As<Sprite>(); }
    std::optional<Color> GetColor() const override { return spriteRenderer->Color; }
    void SetColor(Color color) override { spriteRenderer->Color = color; }

    bool SkipsEmptyKey() const override { return false; }
    // Silent where the picture may well be lacking; any other failure goes to the log and not to
    // the scripts.
    void ReportFailure() const override {
        if (!IsFailureExpected()) LogFailure();
    }
};

}  // namespace gamehost
