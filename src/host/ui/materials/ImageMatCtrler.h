#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class Image;

/// The animatable values of the all-purpose effect material. Tilings are (1, 1), colours white and brightnesses
/// 1; the rest starts at 0.
struct ImageMatValues {
    Vector2 DiffuseTiling{1, 1};
    Vector2 DiffuseOffset{};
    Vector2 DiffuseUVSpeed{};
    Color DiffuseColor;
    float DiffuseBrightness = 1;
    Vector2 DiffuseMaskTiling{1, 1};
    Vector2 DiffuseMaskOffset{};
    Vector2 DiffuseMaskUVSpeed{};

    Vector2 SecondTiling{1, 1};
    Vector2 SecondOffset{};
    Vector2 SecondUVSpeed{};
    Color SecondColor;
    float SecondBrightness = 1;
    Vector2 SecondMaskTiling{1, 1};
    Vector2 SecondMaskOffset{};
    Vector2 SecondMaskUVSpeed{};

    Vector2 DissolveTiling{1, 1};
    Vector2 DissolveOffset{};
    float Dissolve = 0;
    Color DissolveColor;
    float DissolveSize = 0;
    float DissolveBrightness = 1;
    Vector2 DissolveMaskTiling{1, 1};
    Vector2 DissolveMaskOffset{};

    Vector2 DistortTiling{1, 1};
    Vector2 DistortOffset{};
    Vector2 DistortUVSpeed{};
    Vector2 DistortStrength{};
    Vector2 DistortMaskTiling{1, 1};
    Vector2 DistortMaskOffset{};
};

/// Lets animation tracks drive the all-purpose effect material of the image on its object through plain fields.
/// Each late frame it writes to the image's own material, shared by every image that carries it, the properties
/// whose fields changed since the last write. On an object whose image carries no material of a shader named with
/// "Omnipotent" it logs an error and removes itself. Reached by templates and animation tracks only.
class ImageMatCtrler final : public Behaviour, public ImageMatValues {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

protected:
    void OnCreate() override;

private:
    Handle<Image> mImg;
    /// What was last written, or found at creation.
    ImageMatValues m_last;
};

}  // namespace gamehost
