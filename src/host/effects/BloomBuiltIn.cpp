/*
 * Adds a glow to a camera's picture with a command buffer that is recorded anew before each
 * culling. OnEnable makes the material and the buffer and attaches the buffer to the camera;
 * OnDisable takes both back. Record copies the picture, filters its bright parts, shrinks them
 * level by level, blends the levels back upwards and draws the result over the camera's target.
 * PyramidFor decides the number and sizes of those levels from the picture's size and the
 * settings.
 */
#include "host/effects/BloomBuiltIn.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/color_space.hpp>

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// The shader property ids that every bloom uses, looked up once.
struct BloomConstant {
    int tempTex = Shader::PropertyToId("_TempTex");
    int threshold = Shader::PropertyToId("_Threshold");
    int params = Shader::PropertyToId("_Params");
    int bloomTex = Shader::PropertyToId("_BloomTex");
    int dirtTileOffset = Shader::PropertyToId("_Bloom_DirtTileOffset");
    int dirtTex = Shader::PropertyToId("_Bloom_DirtTex");
    int bloomColor = Shader::PropertyToId("_Bloom_Color");
    int bloomSettings = Shader::PropertyToId("_Bloom_Settings");
    int mainTex = Shader::PropertyToId("_MainTex");
    int ditheringTex = Shader::PropertyToId("_DitheringTex");
    int ditheringCoords = Shader::PropertyToId("_Dithering_Coords");

    static const BloomConstant& Get() {
        // Made on the first call, so no property is looked up during static initialisation.
        static const BloomConstant constants;
        return constants;
    }
};

/// The first two draws in [0, 1) of the language library's subtractive generator seeded with 1234: the dithering
/// stands still from frame to frame.
constexpr float kDitherOffsetX = 0.399081f;
constexpr float kDitherOffsetY = 0.895899f;

/// One triangle over the whole target, in clip space.
const Handle<Mesh>& FullscreenTriangle() {
    static Handle<Mesh> triangle;
    // Made on first use, and again should the handle have become empty.
    if (!triangle) {
        triangle = Asset::New<Mesh>();
        triangle->SetName("Fullscreen Triangle");
        // The long edge runs through (1, 1), so the triangle just covers the square from -1 to 1.
        triangle->SetVertices({{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}});
        triangle->SetUv({{0, 0}, {0, 3}, {3, 0}});
        triangle->SetTriangles({0, 1, 2});
    }
    return triangle;
}

float ToLinear(float gamma) {
    // glm converts vectors, so the number goes through as three equal components and one is taken
    // back. 0.5 becomes about 0.214.
    return glm::convertSRGBToLinear(Vector3(gamma)).x;
}

}  // namespace

BloomBuiltIn::Pyramid BloomBuiltIn::PyramidFor(int width, int height) const {
    // At 0 both sides are halved. Towards -1 the width's divisor falls to 1, and towards 1 the
    // height's does, so that side keeps more of its length.
    const float ratio = std::clamp(anamorphicRatio, -1.0f, 1.0f);
    // A narrow picture halves down to nothing long before its other side: no level is ever empty.
    const int baseWidth = std::max(1, static_cast<int>(std::floor(width / (ratio < 0 ? 2 + ratio : 2.0f))));
    const int baseHeight = std::max(1, static_cast<int>(std::floor(height / (2 - std::max(ratio, 0.0f)))));

    // For 1920x1080 with ratio 0 and diffusion 7, the base is 960x540 and log2(960) is about 9.91,
    // so `levels` is 6.91. That gives 6 iterations and a sample scale of 1.41. The fraction that
    // rounding down loses goes into the scale, which therefore stays between 0.5 and 1.5.
    const float levels =
        std::log2(static_cast<float>(std::max(baseWidth, baseHeight))) + std::min(diffusion, 10.0f) - 10;
    // A diffusion of NaN or minus infinity would spoil the scale, and NaN has no defined cast to
    // int. One level is used instead.
    const float whole = std::isfinite(levels) ? std::floor(levels) : 1;
    Pyramid pyramid{static_cast<int>(std::clamp(whole, 1.0f, static_cast<float>(MaxTriTargetCount))),
                    std::isfinite(levels) ? 0.5f + levels - whole : 0.5f,
                    {}};
    int levelWidth = baseWidth;
    int levelHeight = baseHeight;
    for (int i = 0; i < pyramid.iterations; ++i) {
        // Only the first level's shrinking target is halved; its other target and the levels below
        // keep their sizes. With a base of 960x540, the first level shrinks to 480x270 and so does
        // the second.
        const bool halved = i == 0 && Doublefilter;
        pyramid.levels.at(static_cast<std::size_t>(i)) = {halved ? std::max(1, levelWidth / 2) : levelWidth,
                                                          halved ? std::max(1, levelHeight / 2) : levelHeight,
                                                          levelWidth, levelHeight};
        levelWidth = std::max(1, levelWidth / 2);
        levelHeight = std::max(1, levelHeight / 2);
    }
    return pyramid;
}

void BloomBuiltIn::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("BloomShader", BloomShader);
    fields("intensity", intensity);
    fields("threshold", threshold);
    fields("softKnee", softKnee);
    fields("clamp", clamp);
    fields("diffusion", diffusion);
    fields("anamorphicRatio", anamorphicRatio);
    fields("color", color);
    fields("Doublefilter", Doublefilter);
    fields("dirt", dirt);
    fields("dirtTexture", dirtTexture);
    fields("dirtIntensity", dirtIntensity);
    fields("ditheringTexture", ditheringTexture);
}

void BloomBuiltIn::OnEnable() {
    if (!BloomShader.shader) {
        EngineLog::Error("未为Bloom赋予Shader");
        // `cmd` stays null, which makes OnPreCull and OnDisable do nothing.
        return;
    }
    mCamera = GetComponent<Camera>();
    // Thrown before anything is made, so there is nothing to take back.
    if (!mCamera) throw Error("a bloom needs a camera on its object");
    BloomMaterial = Asset::New<Material>(BloomShader.shader);
    cmd = std::make_shared<CommandBuffer>();
    cmd->Name = "Bloom";
    mCamera->AddCommandBuffer(CameraEvent::BeforeImageEffects, cmd);
    for (int i = 0; i < MaxTriTargetCount; ++i) {
        downHandleID[static_cast<std::size_t>(i)] = Shader::PropertyToId(Format("downHandle{0}", i));
        upHandleID[static_cast<std::size_t>(i)] = Shader::PropertyToId(Format("upHandle{0}", i));
    }
}

void BloomBuiltIn::OnDisable() {
    // A bloom that had no shader has nothing to take back.
    const auto buffer = std::exchange(cmd, nullptr);
    if (!buffer) return;
    buffer->Clear();
    // The camera may be gone before the bloom is.
    if (mCamera) mCamera->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, buffer);
    if (const auto material = std::exchange(BloomMaterial, {})) material->DestroyNow();
}

void BloomBuiltIn::OnPreCull() {
    if (cmd && mCamera && BloomMaterial) Record();
}

void BloomBuiltIn::Record() {
    const BloomConstant& names = BloomConstant::Get();
    const int width = mCamera->PixelWidth();
    const int height = mCamera->PixelHeight();
    const Pyramid pyramid = PyramidFor(width, height);
    iterations = pyramid.iterations;
    sampleScale = pyramid.sampleScale;

    CommandBuffer& buffer = *cmd;
    // The buffer stays attached to the camera from frame to frame, so without this the commands
    // would pile up.
    buffer.Clear();
    const auto temporary = [&](int id, int w, int h) {
        buffer.GetTemporaryRT(id, w, h, 0, FilterMode::Bilinear, TextureFormat::RgbFloat);
    };
    for (int i = 0; i < iterations; ++i) {
        const Level& level = pyramid.levels[static_cast<std::size_t>(i)];
        temporary(downHandleID[static_cast<std::size_t>(i)], level.downWidth, level.downHeight);
        temporary(upHandleID[static_cast<std::size_t>(i)], level.width, level.height);
    }
    temporary(names.tempTex, width, height);

    const float linearThreshold = ToLinear(threshold);
    // The small term keeps `knee` above zero when the threshold or the soft knee is 0, since the
    // next line divides by it.
    const float knee = linearThreshold * softKnee + 0.00001f;
    // A linear threshold of 1 with a soft knee of 0.5 gives about (1, 0.5, 1, 0.5).
    buffer.SetGlobalVector(names.threshold, {linearThreshold, linearThreshold - knee, knee * 2, 0.25f / knee});
    buffer.SetGlobalVector(names.params, {ToLinear(clamp), sampleScale, 0, 0});

    const auto draw = [&](RenderTarget source, RenderTarget target, Pass pass) {
        buffer.SetGlobalTexture(names.mainTex, std::move(source));
        buffer.SetRenderTarget(std::move(target));
        buffer.DrawMesh(FullscreenTriangle(), Matrix4(1), BloomMaterial, pass);
    };
    // The last draw writes to the camera's target and needs the untouched picture as well, so it
    // reads this copy.
    draw({BuiltinTarget::CameraTarget}, {names.tempTex}, CopyStd);
    draw({names.tempTex}, {downHandleID[0]}, PreFilter4);
    for (std::size_t i = 1; i < static_cast<std::size_t>(iterations); ++i)
        draw({downHandleID[i - 1]}, {downHandleID[i]}, DownSample4);

    // With three levels, level 2 is blended with level 1 into up 1, and that with level 0 into up
    // 0. With a single level the loop does not run, and the filtered picture itself is used.
    int last = downHandleID[static_cast<std::size_t>(iterations - 1)];
    for (int i = iterations - 2; i >= 0; --i) {
        buffer.SetGlobalTexture(names.bloomTex, RenderTarget{downHandleID[static_cast<std::size_t>(i)]});
        draw({last}, {upHandleID[static_cast<std::size_t>(i)]}, UpSamplebox);
        last = upHandleID[static_cast<std::size_t>(i)];
    }

    // Alpha is not a gamma-encoded colour and stays as it is.
    const Color linearColor{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b), color.a};
    // One is subtracted when this is handed over, so an intensity of 0 gives 0 and an intensity of
    // 10 gives 1.
    const float linearIntensity = std::exp2(intensity / 10);

    if (dirt) {
        const Handle<Texture> dirtShown = dirtTexture ? dirtTexture : Texture::Black();
        const float dirtRatio = dirtShown->Size().x / dirtShown->Size().y;
        const float screenRatio = static_cast<float>(width) / static_cast<float>(height);
        Vector4 tileOffset{1, 1, 0, 0};
        // The dirt picture is cropped, not stretched, and the crop is centred. A 2:1 picture on a
        // square screen gets scale 0.5 and offset 0.25 across, which shows its middle half.
        if (dirtRatio > screenRatio) {
            tileOffset = {screenRatio / dirtRatio, 1, (1 - screenRatio / dirtRatio) / 2, 0};
        } else if (dirtRatio < screenRatio) {
            tileOffset = {1, dirtRatio / screenRatio, 0, (1 - dirtRatio / screenRatio) / 2};
        }
        buffer.SetGlobalVector(names.dirtTileOffset, tileOffset);
        buffer.SetGlobalTexture(names.dirtTex, dirtShown);
    } else {
        // What a bloom with dirt left behind shows nowhere else.
        buffer.SetGlobalTexture(names.dirtTex, Texture::Black());
    }

    const Handle<Texture> dithering = ditheringTexture ? ditheringTexture : Texture::White();
    // The texture repeats so that one texel falls on one pixel: at 64 texels wide it repeats 30
    // times over 1920 pixels.
    ditheringCoords = {static_cast<float>(width) / dithering->Size().x,
                       static_cast<float>(height) / dithering->Size().y, kDitherOffsetX, kDitherOffsetY};
    // The blending loop used the same property for its levels, so it must be set again after the
    // loop.
    buffer.SetGlobalTexture(names.bloomTex, RenderTarget{last});
    buffer.SetGlobalTexture(names.ditheringTex, dithering);
    buffer.SetGlobalVector(names.ditheringCoords, ditheringCoords);
    buffer.SetGlobalVector(names.bloomSettings,
                           {sampleScale, linearIntensity - 1, dirtIntensity, static_cast<float>(iterations)});
    buffer.SetGlobalColor(names.bloomColor, linearColor);
    draw({names.tempTex}, {BuiltinTarget::CameraTarget}, Final);
    // Later draws that look for a global picture find none rather than a texture that went back to the pool.
    buffer.SetGlobalTexture(names.mainTex, Handle<Texture>());

    // Releases are recorded commands too, and come after the last draw that reads these textures.
    // Each texture obtained above is given back once.
    for (int i = 0; i < iterations; ++i) {
        buffer.ReleaseTemporaryRT(downHandleID[static_cast<std::size_t>(i)]);
        buffer.ReleaseTemporaryRT(upHandleID[static_cast<std::size_t>(i)]);
    }
    buffer.ReleaseTemporaryRT(names.tempTex);
}

}  // namespace gamehost
