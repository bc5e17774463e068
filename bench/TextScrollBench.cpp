#include "BareQuads.h"
#include "Bench.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "host/ui/masks/RectMaskSelf.h"
#include "host/ui/text/TextScroll.h"

namespace gamehost::bench {
namespace {

constexpr int kLabels = 200;
constexpr int kColumns = 4;

/// 200 labels too long for their rectangles, each on one line and clipped by a self-mask of its own, on a canvas
/// of their own: scrolled by a `TextScroll` that never rests, or left for the caller to move.
std::vector<Handle<Text>> LongLabels(bool scrolled) {
    const auto canvas = SceneObject::New(scrolled ? "Scrolled labels" : "Moved labels");
    canvas->AddComponent<Canvas>();
    std::vector<Handle<Text>> labels;
    for (int i = 0; i < kLabels; ++i) {
        const auto holder = SceneObject::New("Label", canvas.Get());
        RectTransform& place = RectTransform::Require(*holder);
        place.AnchorTo(Alignment::BottomLeft);
        place.SetAnchoredPosition(Vector2(i % kColumns * 180, i / kColumns * 24));
        place.SetFixedSize({160, 22});
        const auto label = holder->AddComponent<Text>();
        label->SetText(Format("Notice {0}: the gates of the northern city open at dawn", i));
        label->SetFontSize(18);
        if (scrolled) {
            const auto scroll = holder->AddComponent<TextScroll>();
            scroll->SetStartDelayTime(0);
            scroll->SetStopDelayTime(0);
        } else {
            label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
            holder->AddComponent<RectMaskSelf>();
        }
        labels.push_back(label);
    }
    return labels;
}

/// The one of the two kinds that is shown; the other is switched off.
const std::vector<Handle<Text>>& Showing(bool scrolled) {
    static const std::vector<Handle<Text>> kinds[2] = {LongLabels(false), LongLabels(true)};
    kinds[!scrolled].front()->Owner().Parent()->SetActive(false);
    kinds[scrolled].front()->Owner().Parent()->SetActive(true);
    DrawFrame();
    return kinds[scrolled];
}

void Scrolled(benchmark::State& state) {
    Showing(true);
    for (auto _ : state) DrawFrame();
}

void MovedByRectangle(benchmark::State& state) {
    const auto& labels = Showing(false);
    float step = 1.6f;
    for (auto _ : state) {
        step = -step;
        for (const auto& label : labels) {
            RectTransform& place = label->GetRectTransform();
            place.SetAnchoredPosition(place.AnchoredPosition() + Vector2(step, 0));
        }
        DrawFrame();
    }
}

const Ratio scrolling("Text scroll: 200 scrolling labels / the same labels moved by their rectangle", 1.5,
                      Scrolled, MovedByRectangle);

}  // namespace
}  // namespace gamehost::bench
