#pragma once

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// Makes the bright parts of its camera's picture glow. Before each cull of the camera on its object it records
/// the buffer "Bloom", which that camera runs before its image effects: the picture is copied, its bright parts
/// taken with a soft threshold, blurred through a pyramid of half-size temporaries down and up again, and laid
/// back over the picture with a tint, an optional lens dirt and dithering. The five passes of its shader do the
/// work ("Effects/Bloom" is one). Colours and brightness are in gamma space. Main thread only.
class BloomBuiltIn final : public Behaviour {
public:
    /// The number of level names, and the most levels.
    static constexpr int MaxTriTargetCount = 16;

    /// The passes of the shader.
    enum Pass { CopyStd, PreFilter4, DownSample4, UpSamplebox, Final };

    /// The sizes of a level's targets in pixels, each at least 1: the up target has the level's size, and so has
    /// the down target but on the first level of a double filter, where it has half.
    struct Level {
        int downWidth, downHeight;
        int width, height;
    };
    /// What the recording makes of a picture of that size.
    struct Pyramid {
        int iterations;
        float sampleScale;
        /// The first `iterations` of them; kept in place, so that recording allocates nothing.
        std::array<Level, MaxTriTargetCount> levels;
    };
    Pyramid PyramidFor(int width, int height) const;

    /// Computed at each recording: the levels (1 to 16) and the scale of the up-sampling filter.
    int iterations = 0;
    float sampleScale = 1;
    Material::ShaderField BloomShader;
    /// Made from the shader at each enable, and destroyed at disable.
    Handle<Material> BloomMaterial;
    float intensity = 1;
    float threshold = 1.5f;
    float softKnee = 0.5f;
    float clamp = 65472;
    /// More spreads the glow over more levels; used up to 10.
    float diffusion = 7;
    /// Used within -1 … 1: below 0 the pyramid keeps more of the width (all of it at -1), above more of the
    /// height.
    float anamorphicRatio = 0;
    Color color{1, 1, 1, 1};
    /// The first level at half the pyramid's size.
    bool Doublefilter = false;
    /// With the black texture when there is none.
    bool dirt = false;
    Handle<Texture> dirtTexture;
    float dirtIntensity = 0;
    /// The white texture when there is none.
    Handle<Texture> ditheringTexture;
    /// Computed at each recording.
    Vector4 ditheringCoords{};

    Handle<Camera> mCamera;
    std::shared_ptr<CommandBuffer> cmd;

    void Describe(Fields& fields) override;
    void OnPreCull() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Record();

    std::array<int, MaxTriTargetCount> downHandleID{};
    std::array<int, MaxTriTargetCount> upHandleID{};
};

}  // namespace gamehost
