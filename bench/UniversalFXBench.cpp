#include "BareQuads.h"
#include "Bench.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "host/ui/materials/UIUniversalFX.h"
#include "support/Frames.h"

namespace gamehost::bench {
namespace {

/// 100 images in a grid on a canvas of their own, each with a layered effect whose every module is on, so that
/// each frame writes all keywords and values. They are drawn first, so that the graphics have made their
/// materials; the frames counted are stepped without the drawing, whose own allocations are not theirs.
double AllocationsWhileRunning() {
    const auto canvas = SceneObject::New("Layered effects");
    canvas->AddComponent<Canvas>();
    const auto shader = Shader::Find("UI/UniversalEffect");
    for (int i = 0; i < 100; ++i) {
        const auto holder = SceneObject::New("Effect", canvas.Get());
        RectTransform& place = RectTransform::Require(*holder);
        place.AnchorTo(Alignment::BottomLeft);
        place.SetAnchoredPosition(Vector2(i % 10 * 70, i / 10 * 70));
        place.SetFixedSize({64, 64});
        holder->AddComponent<Image>();
        const auto fx = holder->AddComponent<UIUniversalFX>();
        fx->shader.shader = shader;
        fx->EnableAddMoudle = fx->EnableDissolveMoudle = fx->EnableDistortMoudle = fx->EnableColorMixing = true;
        fx->layers[UIUniversalFX::kMain].uSpeed = 0.5f;
        fx->DissolveAmount = 0.2f;
    }
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    const std::size_t before = Allocations();
    for (int frame = 0; frame < 10; ++frame) test::StepFrames();
    return static_cast<double>(Allocations() - before);
}

const Count running("Layered UI effects: allocations in ten frames of 100 running effects", 0,
                    AllocationsWhileRunning);

}  // namespace
}  // namespace gamehost::bench
