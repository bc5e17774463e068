#pragma once

#include "base/Format.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Bitmap;
class Sprite;
class Texture;

/// Downloads the picture for the image on its object: at start when `url` is set, and on request. A failure is
/// logged and leaves the image as it was; an answer that a later download or `Clear` has overtaken is dropped.
class PLOV_RemoteImage final : public Behaviour {
public:
    OptionalText url;

    void UpdateImage() { StartRoutine(DownloadInCo()); }
    Routine DownloadInCo();
    /// Takes the sprite off the image and destroys the downloaded texture and the sprite made over it.
    void Clear();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override { Clear(); }

    void Show(const Bitmap& picture);

    Handle<Texture> m_texture;
    Handle<Sprite> m_sprite;
    /// Counts downloads and clearings.
    unsigned m_turn = 0;
};

}  // namespace gamehost
