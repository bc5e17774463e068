#include "BareQuads.h"
#include "Bench.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "host/effects/BloomBuiltIn.h"

namespace gamehost::bench {
namespace {

/// A camera of the screen with a bloom on it, drawn once so that the pool has what the bloom takes.
BloomBuiltIn& BloomOnScreen() {
    static BloomBuiltIn& bloom = []() -> BloomBuiltIn& {
        const auto object = SceneObject::New("Bloom camera");
        object->AddComponent<Camera>();
        object->SetActive(false);
        const auto made = object->AddComponent<BloomBuiltIn>();
        made->BloomShader.shader = Shader::Find("Effects/Bloom");
        object->SetActive(true);
        DrawFrame();
        return *made;
    }();
    return bloom;
}

/// What a frame draws with the bloom beyond what it draws without, less 2 × iterations + 1: 0 when the bloom
/// draws only its pyramid.
double DrawsBeyondThePyramid() {
    BloomBuiltIn& bloom = BloomOnScreen();
    DrawFrame();
    const int with = Rendering::DrawCallCount();
    const int expected = 2 * bloom.iterations + 1;
    bloom.SetEnabled(false);
    DrawFrame();
    const int without = Rendering::DrawCallCount();
    bloom.SetEnabled(true);
    return std::abs(with - without - expected);
}

/// Temporaries still taken once a frame with a bloom is drawn.
double TemporariesAfterAFrame() {
    BloomOnScreen();
    DrawFrame();
    return RenderTexture::TakenCount();
}

const Count draws("Bloom: draws beyond 2 x iterations + 1 in a frame of 720 x 1280", 0, DrawsBeyondThePyramid);
const Count held("Bloom: temporaries held after its frame", 0, TemporariesAfterAFrame);

}  // namespace
}  // namespace gamehost::bench
