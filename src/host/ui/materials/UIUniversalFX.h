#pragma once

#include "engine/ui/effects/MaterialEffect.h"

namespace gamehost {

/// Turns the maskable graphic on its object into a layered, animated material effect: a main texture with its
/// mask, and at will an added layer with its mask, a dissolve with its mask, a distortion and a mixing of colours.
/// Every texture layer lies in cartesian or polar coordinates, turned, tiled, offset, scrolled, distorted and read
/// through one channel. Each frame it writes its settings, as keywords and values, into its effect material, which
/// it keeps while its hash holds, with the seconds it has run, which start again after `loopTimeLimit`. The
/// drawing is left to `shader`, such as "UI/UniversalEffect". Set up by templates.
class UIUniversalFX final : public MaterialEffect {
public:
    enum class Coordinate { Cart, Polar };
    enum class Channel { R, G, B, A };
    /// How the layers of the effect blend, and how the effect blends over the graphic.
    enum class BlendMode { Normal, Add, Multiply };
    /// How the result blends over what is drawn already.
    enum class UIBlendMode { Default, Normal, Add };

    /// The settings of one texture layer. The distortion layer has no switches and one intensity, the U one.
    struct Layer {
        Handle<Texture> texture;
        Coordinate coordinate = Coordinate::Cart;
        /// In degrees.
        float rotation = 0;
        Vector2 tiling{1, 1};
        Vector2 offset{};
        float uSpeed = 0;
        float vSpeed = 0;
        bool uDistorted = false;
        float uIntensity = 0;
        bool vDistorted = false;
        float vIntensity = 0;
        Channel channel = Channel::R;
    };
    enum LayerIndex { kMain, kMask, kAdd, kAddMask, kDissolve, kDissolveMask, kDistort, kLayerCount };

    /// The names of a layer's settings in templates and scripts; none for those that the layer lacks.
    struct LayerNames {
        std::string_view texture, coordinate, rotation, tiling, offset, uSpeed, vSpeed, uDistorted, uIntensity,
            vDistorted, vIntensity, channel;
    };
    static const std::array<LayerNames, kLayerCount> kLayerNames;

    /// Seconds after which the running time starts again.
    static inline float loopTimeLimit = 3600;

    Material::ShaderField shader;
    bool UseUIAlphaClip = true;
    float Cutoff = 0.001f;
    int ColorMask = 15;
    /// The effect material derives from the graphic's maskable material, which here is its own.
    bool IsMaskingGraphic = false;
    bool DisableUI = false;
    UIBlendMode UiBlendMode = UIBlendMode::Default;
    BlendMode EffectInternalBlendMode = BlendMode::Normal;
    BlendMode EffectUIBlendMode = BlendMode::Normal;
    gamehost::Color Color;
    bool EnableAddMoudle = false;
    gamehost::Color AddColor;
    bool EnableDissolveMoudle = false;
    gamehost::Color DissolveColor;
    float DissolveAmount = 0;
    float DissolveWidth = 0;
    float DissolveSoftness = 0;
    bool EnableDistortMoudle = false;
    bool EnableColorMixing = false;
    float Luminance = 0;
    std::array<Layer, kLayerCount> layers = DefaultLayers();

    /// (cos r, -sin r, sin r, cos r).
    static Vector4 Rotate2d(float radians);
    /// Accepted and ignored: materials are not saved.
    void SaveMaterial(std::string_view) const {}
    static void SaveMaterialStatic(const UIUniversalFX*, std::string_view) {}

    using MaterialEffect::ModifyMaterial;
    /// Gives the material `shader`, then the keywords, then the values.
    void ModifyMaterial(Material& newMaterial, Graphic& graphic) override;
    /// Seconds since it was enabled or last started again.
    float RunningTime() const { return m_time; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

protected:
    std::uint32_t Variant() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::array<Layer, kLayerCount> DefaultLayers();
    void SetKeywords(Material& material) const;
    void SetVariables(Material& material) const;

    float m_startTime = 0;
    float m_time = 0;
    Handle<Graphic> m_graphic;
    Handle<Material> m_baseMaterial;
    Handle<Material> m_maskableMaterial;
    Handle<Material> m_effectMaterial;
};

}  // namespace gamehost
